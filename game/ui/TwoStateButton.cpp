/*
 * Switches a button's sprites, colours and alpha between two stored looks and passes clicks on
 * through its own OnClick. Awake hooks the engine button on the same object, ChangeState applies a
 * look, and HandleClick joins the two.
 */
#include "game/ui/TwoStateButton.h"

namespace Cindervault::UI
{

TwoStateButton::TwoStateButton(const TwoStateButtonState& enabledState,
                               const TwoStateButtonState& disabledState, const Views& views)
    : _enabledState(enabledState), _disabledState(disabledState), _backImage(views.BackImage),
      _iconImage(views.IconImage), _labelText(views.LabelText), _canvasGroup(views.CanvasGroup)
{
}

void TwoStateButton::Awake()
{
    _button = GetComponent<Engine::Button>();
    if (auto* button = _button.Get())
    {
        // The listener holds a reference that can expire instead of a bare pointer, so a click
        // after this component is gone does nothing.
        Engine::Ref<TwoStateButton> self(this);
        button->OnClick.AddListener(
            [self]
            {
                if (self)
                    self->HandleClick();
            });
    }
}

void TwoStateButton::OnDestroy()
{
    // Clears all listeners of the engine button, not just the one added in Awake.
    if (auto* button = _button.Get())
        button->OnClick.RemoveAllListeners();
}

// Applies the look at once and does not invoke OnClick.
void TwoStateButton::Setup(bool isEnabled, bool changeStateOnClick)
{
    _changeStateOnClick = changeStateOnClick;
    ChangeState(isEnabled);
}

void TwoStateButton::ChangeState(bool isEnabled)
{
    _isEnabled = isEnabled;
    const TwoStateButtonState& look = isEnabled ? _enabledState : _disabledState;
    // A look without a sprite keeps the one now showing, so a sprite set by one state stays unless
    // the other state has its own.
    if (auto* back = _backImage.Get(); back && look.BackSprite)
        back->SetSprite(*look.BackSprite);
    if (auto* icon = _iconImage.Get())
    {
        if (look.IconSprite)
            icon->SetSprite(*look.IconSprite);
        // The icon takes the text colour too.
        icon->SetColor(look.TextColor);
    }
    if (auto* label = _labelText.Get())
        label->SetColor(look.TextColor);
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(look.Alpha);
}

void TwoStateButton::HandleClick()
{
    // The look changes first, so click handlers read the new state.
    if (_changeStateOnClick)
        ChangeState(!_isEnabled);
    OnClick.Invoke();
}

} // namespace Cindervault::UI
