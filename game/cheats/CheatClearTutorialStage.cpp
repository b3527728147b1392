/*
 * Lets a menu press take back the completion of one tutorial. The list built in the constructor
 * both names the dropdown options and resolves the picked index, so the two cannot drift apart.
 */
#include "game/cheats/CheatClearTutorialStage.h"

#include "engine/di/Container.h"
#include "game/cheats/CheatButtonDropdown.h"
#include "game/cheats/CheatTutorialStages.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"

namespace Cindervault::Cheats
{

CheatClearTutorialStage::CheatClearTutorialStage() : _options(CheatTutorialStages::All()) {}

void CheatClearTutorialStage::Inject(Engine::Container& container)
{
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _saveLoadManager = container.TryResolve<SaveLoadLogic::SaveLoadManager>();
}

void CheatClearTutorialStage::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButtonDropdown>(
        cheatManager, "Clear Tutorial Stage", false,
        [this](CheatButtonDropdown& view) { Apply(view.CurIndex()); }, NamesOf(_options));
}

void CheatClearTutorialStage::Apply(int index)
{
    // An index of -1 or one past the end gives no type, and the press then changes nothing.
    const auto type = At(_options, index);
    auto* profile = _playerProfile ? _playerProfile->GetProfileSaveData() : nullptr;
    if (!type || !profile)
        return;
    // Must come before the save, or the profile would be written with the tutorial still
    // completed.
    profile->UnCompleteTutorial(*type);
    if (_saveLoadManager)
        _saveLoadManager->SavePlayer(false);
}

} // namespace Cindervault::Cheats
