/*
 * Forwards clicks of the inner button to its own OnClick and switches the locked look and the
 * button's interactability together.
 */
#include "game/ui/LockedButton.h"

namespace Cindervault::UI
{

void LockedButton::Awake()
{
    if (!_button)
        _button = GetComponent<Engine::Button>();
    if (auto* button = _button.Get())
    {
        Engine::Ref<LockedButton> self(this);
        button->OnClick.AddListener(
            [self]
            {
                if (self)
                    self->OnClick.Invoke();
            });
    }
}

void LockedButton::OnDestroy()
{
    // This clears every listener on the button, including ones added elsewhere.
    if (auto* button = _button.Get())
        button->OnClick.RemoveAllListeners();
}

void LockedButton::ChangeState(bool isLocked)
{
    if (_isInFixedState)
        return;
    _isLocked = isLocked;
    if (auto* locked = _lockedContainer.Get())
        locked->SetActive(isLocked);
    if (auto* button = _button.Get())
        button->SetInteractable(!isLocked);
}

void LockedButton::SetFixedState(bool isLocked)
{
    // The state is applied before the freeze, because ChangeState ignores calls once the flag is
    // set. For the same reason a second SetFixedState keeps the first state.
    ChangeState(isLocked);
    _isInFixedState = true;
}

} // namespace Cindervault::UI
