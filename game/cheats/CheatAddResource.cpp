/*
 * Turns text typed in the cheat menu into a change of one resource on the player's profile. The
 * subclasses choose only the resource and the label; the wiring, the check of the text and the
 * change are shared here.
 */
#include "game/cheats/CheatAddResource.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/cheats/CheatButtonInputField.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/player/profile/PlayerProfile.h"

namespace Cindervault::Cheats
{

void CheatAddResource::Inject(Engine::Container& container)
{
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
}

bool CheatAddResource::Apply(const std::string& amount)
{
    // Typed text is outside input: only a well-formed amount reaches the profile's arithmetic.
    if (!_playerProfile || !Utils::BalanceConverterExtensions::IsReadable(amount))
    {
        Engine::Log::Warning("[Cheats] {}: \"{}\" is no amount; nothing changes", _label, amount);
        return false;
    }
    _playerProfile->ChangeResource(_resource, amount, true);
    return true;
}

// The field is read at the press, not when the view is built, and the menu stays open, so amounts
// can be added one after another.
void CheatAddResource::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButtonInputField>(cheatManager, _label, false,
                                   [this](CheatButtonInputField& view) { Apply(view.InputText()); });
}

} // namespace Cindervault::Cheats
