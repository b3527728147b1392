/*
 * Judges a hero by the last entry of the completed tutorials: an early one leads to a progress
 * reset, a later one to a single inserted entry. Both branches edit the live profile record, save
 * it, and reset the tutorial run conditions if that controller exists. Inject has to run before
 * Process, which uses the required pointers unchecked.
 */
#include "game/player/migrations/GameUpdate_2.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/migrations/GameUpdateResets.h"
#include "game/player/migrations/ITutorialRunConditionController.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <algorithm>

namespace Cindervault::Utils::GameUpdate
{

using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using Tutorial::TutorialType;

void GameUpdate_2::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _playerCards = &container.Resolve<GameLogic::Player::PlayerCards>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    // Optional until the tutorials join the scene: the migration then leaves their state alone.
    _tutorialRunConditionController = container.TryResolve<ITutorialRunConditionController>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _prefs = &container.Resolve<Engine::Prefs>();
}

Engine::Task<void> GameUpdate_2::Process()
{
    auto& profile = *_playerProfile->GetProfileSaveData();
    // Without a finished tutorial there is nothing to reset or insert; the check also guarantees
    // that back() below has an element.
    if (!profile.CompletedTutorials || profile.CompletedTutorials->empty())
        co_return;
    auto& tutorials = *profile.CompletedTutorials;

    // Compares enum numbers, and only that of the last entry, so both the order of the list and
    // the values of TutorialType decide who is reset.
    if (static_cast<int>(tutorials.back()) < static_cast<int>(TutorialType::BossLongTutorial))
    {
        ResetProgress();
        co_return;
    }
    if (std::ranges::find(tutorials, TutorialType::OnboardingTutorial) != tutorials.end())
        co_return;
    // With 9 entries the index is 6 and the onboarding becomes the seventh; with 4 it is 4, the
    // end position, where insert still works. Without the min the iterator would pass the end.
    const auto index = std::min<std::size_t>(OnboardingTutorialIndex, tutorials.size());
    tutorials.insert(tutorials.begin() + static_cast<std::ptrdiff_t>(index),
                     TutorialType::OnboardingTutorial);
    _saveLoadManager->SavePlayer(false);
    if (_tutorialRunConditionController)
        _tutorialRunConditionController->Reset();
}

void GameUpdate_2::ResetProgress()
{
    auto& profile = *_playerProfile->GetProfileSaveData();
    profile.LevelPoints = 0;
    profile.ExpAmount = 0;
    // The vitals re-create their entries at their maxima when they start.
    profile.AttributeSaveDatas.emplace();
    if (profile.StatsSaveDatas)
        for (auto& stat : *profile.StatsSaveDatas)
            stat.Level = 0;
    // Relies on the check in Process that the list exists.
    profile.CompletedTutorials->clear();

    GameUpdateResets::ClearInventoryContainers(_playerCards->GetInventorySaveData());
    auto& equipment = _playerCards->GetEquipmentSaveData();
    GameUpdateResets::RemoveAllArmor(equipment);
    GameUpdateResets::RemoveOneWeapon(equipment);

    // Fired after the records are emptied, so a handler that reads them on this signal finds the
    // cards gone.
    _signalBus->Fire(GameEvents::CardForceRemovedSignal(DropZoneType::Backpack, CardType::Armor, 1));
    _signalBus->Fire(GameEvents::CardForceRemovedSignal(DropZoneType::Pouch, CardType::Spell, 1));
    _signalBus->Fire(GameEvents::CardForceRemovedSignal(DropZoneType::Memory, CardType::Memory, 1));

    _saveLoadManager->SavePlayer(false);
    _saveLoadManager->SavePlayerCards(false);

    GameUpdateResets::ClearDungeonPrefs(*_prefs);
    if (_tutorialRunConditionController)
        _tutorialRunConditionController->Reset();
}

} // namespace Cindervault::Utils::GameUpdate
