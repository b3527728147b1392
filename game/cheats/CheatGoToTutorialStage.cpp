/*
 * Moves the player to a chosen stage of the tutorial dungeon. Apply first points the rooms manager
 * and the stored prefs at the tutorial level, then clears the table and hides the interface, and
 * only after that rewrites the completion flags and starts the room change. One index serves as
 * both position in the stage list and room number, so the order of that list matters.
 */
#include "game/cheats/CheatGoToTutorialStage.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/cheats/CheatButtonDropdown.h"
#include "game/cheats/CheatTutorialStages.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PrefsNames.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/conditions/TutorialRunConditionController.h"

namespace Cindervault::Cheats
{

using Utils::PrefsNames;

namespace
{

constexpr int TutorialDungeonLevel = 0;

} // namespace

CheatGoToTutorialStage::CheatGoToTutorialStage() : _options(CheatTutorialStages::Startable()) {}

void CheatGoToTutorialStage::Inject(Engine::Container& container)
{
    _services.Inject(container);
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _tutorialManager = container.TryResolve<Tutorial::TutorialManager>();
    _conditionController = container.TryResolve<Tutorial::TutorialRunConditionController>();
    _prefs = container.TryResolve<Engine::Prefs>();
}

void CheatGoToTutorialStage::AddCheat(CheatManager& cheatManager)
{
    // The dropdown is filled from _options in order, so its current index can be used directly as
    // an index into that list.
    AddView<CheatButtonDropdown>(
        cheatManager, "Go To Tutorial Stage", false,
        [this](CheatButtonDropdown& view) { Engine::Forget(Apply(view.CurIndex())); }, NamesOf(_options));
}

Engine::Task<void> CheatGoToTutorialStage::Apply(int index)
{
    auto* profile = _playerProfile ? _playerProfile->GetProfileSaveData() : nullptr;
    // Checked before anything changes, so a rejected index or a missing service leaves the run as
    // it was.
    if (!At(_options, index) || !profile || !_services.Rooms() || !_prefs)
        co_return;
    _services.Rooms()->ForceSetCurrentLevel(TutorialDungeonLevel, 0);
    // Running tutorials are stopped before the flags below change under them.
    if (_tutorialManager)
        _tutorialManager->StopTutorials();
    _prefs->SetInt(PrefsNames::CurrentDungeonLevel, TutorialDungeonLevel);
    // The target room is stored at once, while the rooms manager is set to room 0 above and gets
    // to the target through ChangeRoom.
    _prefs->SetInt(PrefsNames::CurrentRoomId, index);
    _services.ClearTable();
    co_await _services.HideInterface();
    // With index 2 of five stages, 0 and 1 are completed and 2, 3 and 4 are reopened.
    for (int i = 0; i < static_cast<int>(_options.size()); ++i)
        if (i < index)
            _playerProfile->CompleteTutorial(_options[static_cast<std::size_t>(i)]);
        else
            profile->UnCompleteTutorial(_options[static_cast<std::size_t>(i)]);
    // Started before the conditions are rebuilt: the change first fades the room out, so the new conditions
    // are listening when it loads the room.
    Engine::Forget(_services.Rooms()->ChangeRoom(index));
    if (_conditionController)
    {
        _conditionController->Reset();
        _conditionController->Initialize();
    }
}

} // namespace Cindervault::Cheats
