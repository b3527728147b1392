/*
 * Flips the save switch from a menu button. Inject looks up both services, AddCheat binds the
 * button to Apply, and Apply does nothing without a save manager.
 */
#include "game/cheats/CheatDisableSave.h"

#include "engine/di/Container.h"
#include "game/cheats/CheatButton.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/player/saveload/SaveLoadManager.h"

namespace Cindervault::Cheats
{

void CheatDisableSave::Inject(Engine::Container& container)
{
    _saveLoadManager = container.TryResolve<SaveLoadLogic::SaveLoadManager>();
    _overlayManager = container.TryResolve<Utils::Modules::IFloatingMessageService>();
}

void CheatDisableSave::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButton>(cheatManager, "Change Save Enabled", true, [this](CheatButton&) { Apply(); });
}

void CheatDisableSave::Apply()
{
    if (!_saveLoadManager)
        return;
    // Read before the flip, so the message names the new state: true here turns saving off and
    // shows "Save Disabled". The flip happens even when there is no message service.
    const bool wasEnabled = _saveLoadManager->IsCheatSaveEnabled();
    _saveLoadManager->ChangeCheatSaveEnabled(!wasEnabled);
    if (_overlayManager)
        _overlayManager->ShowFloatingMessage(std::string("Save ") + (wasEnabled ? "Disabled" : "Enabled"));
}

} // namespace Cindervault::Cheats
