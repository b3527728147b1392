#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

// A value between Min and Max shown by a fill rectangle (stretched from the start edge of its
// parent) and a handle (placed at the value inside its parent). Tapping or dragging sets the value.
class Slider : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler
{
public:
    UiEvent<float> OnValueChanged;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float v) { SetValue(_min + (_max - _min) * v); }

    SlideDirection Direction() const { return _direction; }
    void SetDirection(SlideDirection direction) { _direction = direction, UpdateVisuals(); }
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float Clean(float value) const;
    bool Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);
    bool CanInteract() const;

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    SlideDirection _direction = SlideDirection::LeftToRight;
    Ref<GameObject> _fill, _handle;
    bool _interactable = true;
};

} // namespace Engine
