/*
 * Waits for a load signal at a dungeon level above 0 and then asks the quest manager to start
 * quest 0. Setup reads the stored level and passed rooms to pick one of two load signals, and the
 * handlers read the level again when the signal comes. Once quest 0 is announced as started, the
 * subscriptions are dropped and the wait is over.
 */
#include "game/player/quests/InitialQuestRunCondition.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/QuestSignals.h"
#include "game/player/quests/QuestBase.h"
#include "game/player/quests/QuestManager.h"

#include <algorithm>

namespace Cindervault::GameLogic::Player
{

using Utils::PlayerPrefsExtensions;
using Utils::PrefsNames;

InitialQuestRunCondition::~InitialQuestRunCondition() = default;

void InitialQuestRunCondition::Inject(Engine::Container& container)
{
    QuestRunConditionBase::Inject(container);
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _prefs = &container.Resolve<Engine::Prefs>();
}

int InitialQuestRunCondition::CurrentDungeonLevel() const
{
    return _prefs->GetInt(PrefsNames::CurrentDungeonLevel, 0);
}

// Looks at the completed list alone: a quest 0 that is active or queued still passes here, and
// TryStartQuest ignores the repeated request.
bool InitialQuestRunCondition::IsValid()
{
    const auto completed =
        PlayerPrefsExtensions::LoadIntListPlayerPrefs(*_prefs, PrefsNames::CompletedQuestsList);
    return std::ranges::find(completed, InitialQuestId) == completed.end();
}

void InitialQuestRunCondition::Setup()
{
    // Drops what an earlier Setup subscribed, so that a second call does not leave two handlers
    // for one signal.
    Dispose();
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::QuestStartedSignal>(
        [this](const GameEvents::QuestStartedSignal& signal)
        {
            if (signal.Quest && signal.Quest->Id() == InitialQuestId)
                Dispose();
        }));
    const auto passed = PlayerPrefsExtensions::LoadIntListPlayerPrefs(*_prefs, PrefsNames::PassedRoomsList);
    // Back at an entrance already passed, no room load will come before the level's own.
    if (CurrentDungeonLevel() > 0 && std::ranges::find(passed, 0) != passed.end())
        _subscriptions.Add(
            _signalBus->SubscribeScoped<GameEvents::LevelLoadedSignal>([this] { OnLevelLoaded(); }));
    else
        _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::RoomLoadedSignal>(
            [this](const GameEvents::RoomLoadedSignal& signal) { OnRoomLoaded(signal.RoomId); }));
}

void InitialQuestRunCondition::OnLevelLoaded()
{
    if (CurrentDungeonLevel() > 0)
        _questManager->TryStartQuest(InitialQuestId);
}

void InitialQuestRunCondition::OnRoomLoaded(int roomId)
{
    // Setup may have run at level 0, so the level is read at signal time. Room 0 of level 2 asks
    // for the quest; room 3 of level 2 does not.
    if (CurrentDungeonLevel() > 0 && roomId == 0)
        _questManager->TryStartQuest(InitialQuestId);
}

void InitialQuestRunCondition::Dispose()
{
    _subscriptions.Clear();
}

} // namespace Cindervault::GameLogic::Player
