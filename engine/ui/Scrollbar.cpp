/*
 * Turns a value from 0 to 1 into the handle's place on its track, and pointer positions back into
 * a value. The handle is placed by anchors, as fractions of its parent, so it follows when the
 * track is resized. A press sets the grab offset that later drags subtract, and SetValue is where
 * the change event is raised.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Engine
{

void Scrollbar::SetValue(float value)
{
    float v = std::clamp(value, 0.0f, 1.0f);
    // An unchanged value stays silent, which also ends the loop when a listener sets the same
    // value again.
    if (v == _value)
        return;
    _value = v;
    UpdateVisuals();
    OnValueChanged.Invoke(_value);
}

void Scrollbar::SetValueWithoutNotify(float value)
{
    _value = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetSize(float size)
{
    _size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* handle)
{
    _handle = Ref<GameObject>(handle ? &handle->Object() : nullptr);
    UpdateVisuals();
}

bool Scrollbar::CanInteract() const
{
    return _interactable && IsActiveAndEnabled() && CanvasGroup::For(Object()).Interactable;
}

void Scrollbar::UpdateVisuals()
{
    GameObject* handle = _handle.Get();
    if (!handle)
        return;
    RectTransform& t = handle->Transform();
    // The handle fills size, leaving 1 - size to travel: value 0.25 and size 0.2 start it at 0.2,
    // or at 0.6 when reversed.
    float start = _value * (1 - _size);
    bool reversed = _direction == SlideDirection::RightToLeft || _direction == SlideDirection::BottomToTop;
    if (reversed)
        start = 1 - start - _size;
    if (_direction == SlideDirection::LeftToRight || _direction == SlideDirection::RightToLeft)
        t.SetAnchors({start, 0}, {start + _size, 1});
    else
        t.SetAnchors({0, start}, {1, start + _size});
    t.SetAnchoredPosition({0, 0});
    // With no extra size or offset the handle fills exactly the span between its anchors.
    t.SetSizeDelta({0, 0});
}

void Scrollbar::SetFromPointer(Vec2 screen)
{
    GameObject* handle = _handle.Get();
    RectTransform* area = handle && handle->Parent() ? &handle->Parent()->Transform() : &Transform();
    Vec2 local;
    if (!area->ScreenPointToLocalPoint(screen, local))
        return;
    RectF r = area->Rect();
    bool horizontal = _direction == SlideDirection::LeftToRight || _direction == SlideDirection::RightToLeft;
    float length = (horizontal ? r.W : r.H) * (1 - _size);
    // A handle as long as the track can't move, and the division below needs a positive length.
    if (length <= 0)
        return;
    // The pointer stands for the handle's centre, so half its length comes off: on a track of 200
    // with size 0.2, a pointer at 100 gives 80 of 160, or 0.5.
    float handleStart = (horizontal ? local.X - r.X - _grabOffset.X : local.Y - r.Y - _grabOffset.Y) -
                        (horizontal ? r.W : r.H) * _size / 2;
    float v = std::clamp(handleStart / length, 0.0f, 1.0f);
    bool reversed = _direction == SlideDirection::RightToLeft || _direction == SlideDirection::BottomToTop;
    SetValue(reversed ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData)
{
    if (!CanInteract())
        return;
    _grabOffset = {0, 0};
    // Grabbing the handle keeps it under the finger where it was taken; elsewhere it jumps there.
    if (GameObject* handle = _handle.Get(); handle && handle->Transform().Contains(eventData.Position))
    {
        Vec2 local;
        if (handle->Parent() &&
            handle->Parent()->Transform().ScreenPointToLocalPoint(eventData.Position, local))
        {
            Vec2 centre = handle->Transform().LocalPosition();
            RectF hr = handle->Transform().Rect();
            // The pointer's distance from the handle's centre, in the parent's space where
            // SetFromPointer measures. The value stays as it is on this press, and the first drag
            // doesn't jump.
            _grabOffset = {local.X - (centre.X + hr.X + hr.W / 2), local.Y - (centre.Y + hr.Y + hr.H / 2)};
        }
        return;
    }
    SetFromPointer(eventData.Position);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData)
{
    if (!CanInteract())
        eventData.CancelDrag = true;
}

void Scrollbar::OnDrag(PointerEventData& eventData)
{
    // Checked on each move, since the bar may be disabled in the middle of a drag.
    if (CanInteract())
        SetFromPointer(eventData.Position);
}

} // namespace Engine
