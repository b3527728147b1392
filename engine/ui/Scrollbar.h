#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

enum class SlideDirection : uint8_t
{
    LeftToRight,
    RightToLeft,
    TopToBottom,
    BottomToTop
};

// A handle that slides inside its parent (the sliding area); Size is the handle's share of it.
// Dragging the handle or the bar sets the value.
class Scrollbar : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler
{
public:
    UiEvent<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return _size; }
    void SetSize(float size);
    SlideDirection Direction() const { return _direction; }
    void SetDirection(SlideDirection direction) { _direction = direction, UpdateVisuals(); }
    void SetHandleRect(RectTransform* handle);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);
    bool CanInteract() const;

    float _value = 0;
    float _size = 0.2f;
    SlideDirection _direction = SlideDirection::LeftToRight;
    Ref<GameObject> _handle;
    bool _interactable = true;
    Vec2 _grabOffset{0, 0};
};

} // namespace Engine
