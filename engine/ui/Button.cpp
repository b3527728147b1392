/*
 * Turns pointer events into a pressed look and a click event. The down, up, enter and exit
 * handlers update two flags and call ApplyTint, which picks one colour from them and from the
 * canvas groups above. Pointer clicks and clicks from code both go through Press, so they pass the
 * same checks.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine
{

void Button::SetInteractable(bool value)
{
    _interactable = value;
    if (!value)
        _pressed = false;
    ApplyTint();
}

bool Button::IsInteractable() const
{
    return _interactable && CanvasGroup::For(Object()).Interactable;
}

void Button::SetTargetGraphic(Graphic* graphic)
{
    // White clears the old graphic's tint, which would otherwise keep the colour of its last
    // state.
    if (Graphic* old = TargetGraphic())
        old->SetStateTint(Color::White());
    _target = Ref<Graphic>(graphic);
    _hasTarget = true;
    ApplyTint();
}

Graphic* Button::TargetGraphic() const
{
    // Once a target has been set, a null one means no tint, not a return to the object's own
    // graphic.
    return _hasTarget ? _target.Get() : Object().GetComponent<Graphic>();
}

void Button::SetColors(Color normal, Color pressed, Color disabled)
{
    _normal = normal;
    _pressedColor = pressed;
    _disabled = disabled;
    ApplyTint();
}

void Button::ApplyTint()
{
    Graphic* target = TargetGraphic();
    if (!target)
        return;
    // Disabled wins over pressed, and a held press shows only while the pointer is inside.
    target->SetStateTint(!IsInteractable() ? _disabled : (_pressed && _inside) ? _pressedColor : _normal);
}

void Button::Press()
{
    if (IsActiveAndEnabled() && IsInteractable())
        OnClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable())
        return;
    _pressed = true;
    _inside = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&)
{
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&)
{
    Press();
}

void Button::OnPointerEnter(PointerEventData&)
{
    _inside = true;
    ApplyTint();
}

void Button::OnPointerExit(PointerEventData&)
{
    _inside = false;
    ApplyTint();
}

void Button::OnDisable()
{
    _pressed = false;
    if (Graphic* target = TargetGraphic())
        target->SetStateTint(Color::White());
}

} // namespace Engine
