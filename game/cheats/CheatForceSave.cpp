/*
 * Saves the player and then the player's cards when its menu button is pressed. Both calls pass
 * true to force the write, and a missing save manager turns the press into a no-op.
 */
#include "game/cheats/CheatForceSave.h"

#include "engine/di/Container.h"
#include "game/cheats/CheatButton.h"
#include "game/player/saveload/SaveLoadManager.h"

namespace Cindervault::Cheats
{

void CheatForceSave::Inject(Engine::Container& container)
{
    _saveLoadManager = container.TryResolve<SaveLoadLogic::SaveLoadManager>();
}

void CheatForceSave::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButton>(cheatManager, "Force Save", false, [this](CheatButton&) { Apply(); });
}

void CheatForceSave::Apply()
{
    if (!_saveLoadManager)
        return;
    _saveLoadManager->SavePlayer(true);
    _saveLoadManager->SavePlayerCards(true);
}

} // namespace Cindervault::Cheats
