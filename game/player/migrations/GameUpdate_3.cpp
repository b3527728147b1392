/*
 * Shows the card system notice, wipes prefs, tutorials and profile in turn, and has the profile
 * initialise itself before the cards are saved. The steps edit the live profile, inventory and
 * equipment records in place. Initialize comes after ClearPlayerProfile, because that step leaves
 * several parts of the profile null or unset.
 */
#include "game/player/migrations/GameUpdate_3.h"

#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/EnumReflection.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/migrations/GameUpdateResets.h"
#include "game/player/migrations/ILoadingScreenController.h"
#include "game/player/migrations/ITutorialRunConditionController.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <string>

namespace Cindervault::Utils::GameUpdate
{

using GlobalEnums::DropZoneType;
using Tutorial::TutorialType;

void GameUpdate_3::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _playerCards = &container.Resolve<GameLogic::Player::PlayerCards>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    // Optional until the tutorials join the scene: the migration then leaves their state alone.
    _tutorialRunConditionController = container.TryResolve<ITutorialRunConditionController>();
    _loadingScreenController = container.TryResolve<ILoadingScreenController>();
    _prefs = &container.Resolve<Engine::Prefs>();
}

Engine::Task<void> GameUpdate_3::Process()
{
    // Awaited before the first change, so nothing is wiped while the notice is open and saving is
    // off. Without a loading screen controller the reset starts at once.
    if (_loadingScreenController)
        co_await _loadingScreenController->TryShowTcgUpdateWindow();
    ClearPlayerPrefs();
    ClearTutorial();
    ClearPlayerProfile();
    _playerProfile->GetProfileSaveData()->Initialize();
    // The emptied containers and deck would otherwise wait for some later card change to reach the file.
    _saveLoadManager->SavePlayerCards(false);
}

void GameUpdate_3::ClearPlayerPrefs()
{
    GameUpdateResets::ClearDungeonPrefs(*_prefs);
    GameUpdateResets::ClearQuestPrefs(*_prefs);
}

void GameUpdate_3::ClearTutorial()
{
    auto& profile = *_playerProfile->GetProfileSaveData();
    // Walks the enum's entries, not the hero's completed list, so taking a tutorial off that list
    // cannot invalidate the loop.
    for (const auto& entry : GlobalEnums::EnumEntries<TutorialType>())
        if (entry.Value != TutorialType::Undefined && entry.Value != TutorialType::Test)
            profile.UnCompleteTutorial(entry.Value);
    if (_tutorialRunConditionController)
        _tutorialRunConditionController->Reset();
}

void GameUpdate_3::ClearPlayerProfile()
{
    auto& profile = *_playerProfile->GetProfileSaveData();
    profile.PlayerLevel = 1;
    profile.PlayerClass = GlobalEnums::PlayerClassType::Base;
    profile.GoldAmount = "0";
    profile.LevelPoints = 0;
    profile.NextPerkUnlockLevel = 0;
    // Dropped altogether, where GameUpdate_2 leaves an empty attribute list and keeps the stat
    // entries at level 0.
    profile.AttributeSaveDatas.reset();
    profile.StatsSaveDatas.reset();
    profile.PerkSaveData = nullptr;
    profile.CompletedTutorials.reset();
    profile.ActiveQuestSaveData = nullptr;

    // Called once level and class are set, so that it works on a level 1 Base hero.
    _playerProfile->RefreshPlayerConfig();
    // The experience is taken off as a negative change of its whole amount: 250 points give a
    // change of "-250".
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Exp, "-" + std::to_string(profile.ExpAmount),
                                   false);

    auto& inventory = _playerCards->GetInventorySaveData();
    // Limits are separate from contents: the clearing below also empties Memory, whose limit is
    // left as it was.
    SaveLoadLogic::InventorySaveDataExtensions::SetContainerMaxCards(inventory, DropZoneType::Backpack,
                                                                     BackpackMaxCards);
    SaveLoadLogic::InventorySaveDataExtensions::SetContainerMaxCards(inventory, DropZoneType::Pouch,
                                                                     PouchMaxCards);
    GameUpdateResets::ClearInventoryContainers(inventory);

    auto& equipment = _playerCards->GetEquipmentSaveData();
    GameUpdateResets::RemoveAllArmor(equipment);
    GameUpdateResets::RemoveOneWeapon(equipment);

    // The deck is a list of its own, which emptying the containers above does not touch.
    _playerCards->DeckCardsId() = {};
    _playerProfile->ClearSavedBossReplyData();
}

} // namespace Cindervault::Utils::GameUpdate
