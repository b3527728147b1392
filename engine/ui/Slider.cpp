/*
 * Keeps a number inside a range and mirrors it in the anchors of an optional fill and handle.
 * Pointer input becomes a fraction of the sliding area, then a value, and ends in Set, as do the
 * public setters and range changes. Set stores the value, moves the rectangles and only then tells
 * listeners, so a listener sees the finished state.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void Slider::SetRange(float min, float max)
{
    _min = min;
    _max = max < min ? min : max;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v)
{
    _wholeNumbers = v;
    Set(_value, true);
}

// Clamps first, then rounds if asked: in a range of 0 to 10 with whole numbers, 12.4 gives 10 and
// 3.6 gives 4.
float Slider::Clean(float value) const
{
    float v = std::clamp(value, _min, _max);
    return _wholeNumbers ? std::round(v) : v;
}

bool Slider::Set(float value, bool notify)
{
    float v = Clean(value);
    // NaN passes through the clamp, so it is rejected here and the old value stays.
    if (std::isnan(v))
        return false;
    bool changed = v != _value;
    _value = v;
    UpdateVisuals();
    if (changed && notify)
        OnValueChanged.Invoke(_value);
    return changed;
}

void Slider::SetValue(float value)
{
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

float Slider::NormalizedValue() const
{
    // An empty range gives 0 instead of dividing by zero.
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::SetFillRect(RectTransform* fill)
{
    _fill = Ref<GameObject>(fill ? &fill->Object() : nullptr);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle)
{
    _handle = Ref<GameObject>(handle ? &handle->Object() : nullptr);
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    float n = NormalizedValue();
    bool horizontal = _direction == SlideDirection::LeftToRight || _direction == SlideDirection::RightToLeft;
    bool reversed = _direction == SlideDirection::RightToLeft || _direction == SlideDirection::BottomToTop;
    if (GameObject* fill = _fill.Get())
    {
        RectTransform& t = fill->Transform();
        Vec2 min{0, 0}, max{1, 1};
        float& lo = horizontal ? min.X : min.Y;
        float& hi = horizontal ? max.X : max.Y;
        // At 0.25 a fill from the left spans anchors 0 to 0.25, a reversed one 0.75 to 1.
        if (reversed)
            lo = 1 - n;
        else
            hi = n;
        t.SetAnchors(min, max);
        t.SetAnchoredPosition({0, 0});
        t.SetSizeDelta({0, 0});
    }
    if (GameObject* handle = _handle.Get())
    {
        RectTransform& t = handle->Transform();
        float at = reversed ? 1 - n : n;
        Vec2 min = t.AnchorMin(), max = t.AnchorMax();
        // Both anchors meet at the value along the sliding axis and stretch across the other one.
        if (horizontal)
            min.X = max.X = at, min.Y = 0, max.Y = 1;
        else
            min.Y = max.Y = at, min.X = 0, max.X = 1;
        t.SetAnchors(min, max);
        Vec2 p = t.AnchoredPosition();
        t.SetAnchoredPosition(horizontal ? Vec2{0, p.Y} : Vec2{p.X, 0});
    }
}

bool Slider::CanInteract() const
{
    return _interactable && IsActiveAndEnabled() && CanvasGroup::For(Object()).Interactable;
}

void Slider::SetFromPointer(Vec2 screen)
{
    GameObject* handle = _handle.Get();
    GameObject* fill = _fill.Get();
    // Measures against the same parent the handle is anchored in, so the handle lands under the
    // pointer; the fill's parent and the slider itself are fallbacks.
    RectTransform* area = handle && handle->Parent() ? &handle->Parent()->Transform()
                          : fill && fill->Parent()   ? &fill->Parent()->Transform()
                                                     : &Transform();
    Vec2 local;
    if (!area->ScreenPointToLocalPoint(screen, local))
        return;
    RectF r = area->Rect();
    bool horizontal = _direction == SlideDirection::LeftToRight || _direction == SlideDirection::RightToLeft;
    bool reversed = _direction == SlideDirection::RightToLeft || _direction == SlideDirection::BottomToTop;
    float length = horizontal ? r.W : r.H;
    if (length <= 0)
        return;
    // With a length of 200, a pointer 50 from the left gives 0.25, or 0.75 when reversed.
    float t = std::clamp(((horizontal ? local.X - r.X : local.Y - r.Y)) / length, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    if (CanInteract())
        SetFromPointer(eventData.Position);
}

void Slider::OnBeginDrag(PointerEventData& eventData)
{
    if (!CanInteract())
        eventData.CancelDrag = true;
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (CanInteract())
        SetFromPointer(eventData.Position);
}

} // namespace Engine
