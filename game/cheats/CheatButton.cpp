/*
 * Fills in a cheat button's label and press handling, and skips either part that was never set.
 */
#include "game/cheats/CheatButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cheats/CheatManager.h"

namespace Cindervault::Cheats
{

CheatButton& CheatButton::SetButtonName(std::string buttonName)
{
    if (_buttonLabel)
        _buttonLabel->SetText(std::move(buttonName));
    return *this;
}

CheatButton& CheatButton::SetButtonCallback(std::function<void()> callback, bool forceClose)
{
    if (!_button)
        return *this;
    // Listeners are added and none removed, so a second call makes one press run both callbacks.
    _button->OnClick.AddListener(std::move(callback));
    if (forceClose && _cheatManager)
    {
        CheatManager* manager = _cheatManager;
        _button->OnClick.AddListener([manager] { manager->Close(); });
    }
    return *this;
}

} // namespace Cindervault::Cheats
