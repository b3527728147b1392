#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

// Clickable area. A click counts when the pointer goes down and up on the button without a drag
// in between, while the button and every canvas group above it are interactable.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler
{
public:
    UiEvent<> OnClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable itself and under canvas groups that allow interaction.
    bool IsInteractable() const;

    // The graphic tinted for the pressed and disabled looks; the object's own graphic by default.
    void SetTargetGraphic(Graphic* graphic);
    Graphic* TargetGraphic() const;
    void SetColors(Color normal, Color pressed, Color disabled);
    bool IsPressed() const { return _pressed; }

    // Clicks as if tapped, when interactable (for tests and keyboard shortcuts).
    void Press();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void Update(float) override { ApplyTint(); }

private:
    void ApplyTint();

    bool _interactable = true;
    bool _pressed = false;
    bool _inside = false;
    bool _hasTarget = false;
    Ref<Graphic> _target;
    Color _normal = Color::White();
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color _disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

} // namespace Engine
