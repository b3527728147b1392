/*
 * Runs the single active quest from creation to completion and picks what follows it. Quests
 * report back through callbacks: an update is announced and saved, while a completion is recorded,
 * announced and followed by the row's next quest or the oldest queued one. Starting a quest whose
 * goal is already met completes it at once, so TryStartQuest and OnQuestComplete can call each
 * other in turn. Inject must run before Initialize, which restores the saved quest.
 */
#include "game/player/quests/QuestManager.h"

#include "engine/async/Async.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/data/QuestsConfigStorage.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/QuestSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/quests/CollectItemQuest.h"
#include "game/player/quests/InitialQuestRunCondition.h"
#include "game/player/quests/KillMonsterQuest.h"
#include "game/player/quests/LevelUpQuest.h"
#include "game/player/quests/PassRoomsQuest.h"
#include "game/player/quests/QuestBase.h"
#include "game/player/quests/SpendResourceQuest.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <algorithm>
#include <functional>

namespace Cindervault::GameLogic::Player
{

using Utils::PlayerPrefsExtensions;
using Utils::PrefsNames;
namespace Datas = Storages::Datas;

namespace
{

// A chain of quests whose goals are already met completes within one call; a chain that loops back on
// itself in the table must not take the stack with it.
constexpr int MaxChainedCompletions = 64;

// Both parameters are taken by value so that the coroutine frame keeps them alive across the wait.
Engine::Task<void> NotifyRestoredQuest(Engine::CancellationToken lifetime, std::function<void()> notify)
{
    co_await Engine::Delay(QuestManager::RestoredQuestNoticeDelay, lifetime);
    notify();
}

bool Contains(const std::vector<int>& list, int id)
{
    return std::ranges::find(list, id) != list.end();
}

} // namespace

QuestManager::QuestManager() = default;

QuestManager::~QuestManager()
{
    // The delayed notice captures this manager, so its wait is cancelled before the members go
    // away.
    _lifetime.Cancel();
    for (auto& condition : _runConditions)
        condition->Dispose();
}

void QuestManager::Inject(Engine::Container& container)
{
    _container = &container;
    _questsConfigStorage = &container.Resolve<Storages::QuestsConfigStorage>();
    _playerProfile = &container.Resolve<PlayerProfile>();
    _saveLoadManager = &container.Resolve<SaveLoadLogic::SaveLoadManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _prefs = &container.Resolve<Engine::Prefs>();
}

std::vector<int> QuestManager::LoadList(const char* key) const
{
    return PlayerPrefsExtensions::LoadIntListPlayerPrefs(*_prefs, key);
}

void QuestManager::StoreList(const char* key, const std::vector<int>& list)
{
    PlayerPrefsExtensions::SaveToPlayerPrefs(*_prefs, list, key);
}

void QuestManager::Initialize()
{
    InitializeConditions();
    auto* profile = _playerProfile->GetProfileSaveData();
    if (!profile || !profile->ActiveQuestSaveData)
        return;
    // A copy, because completing the restored quest below can replace or clear the profile's
    // record.
    const SaveLoadLogic::PlayerActiveQuestSaveData saved = *profile->ActiveQuestSaveData;
    CreateActiveQuest(saved.QuestId);
    if (auto* quest = _activeQuest.get())
    {
        // The saved progress is the quest's whole progress at save time, which may also be what the preset
        // reads from the current state: the larger of the two stands, never their sum.
        const int restored =
            std::min(quest->NeededProgress(), std::max(quest->CurrentProgress(), saved.CurrentProgress));
        // With goal 5, preset 3 and saved 4, this adds 1. With preset 5 and saved 3 it adds 0,
        // which still completes the quest, since the sum has reached the goal. No update is
        // reported for a restored quest at this point.
        quest->AddProgress(std::max(restored - quest->CurrentProgress(), 0), false);
    }
    _levelLoadedSubscription =
        _signalBus->SubscribeScoped<GameEvents::LevelLoadedSignal>([this] { OnLevelLoaded(); });
}

void QuestManager::InitializeConditions()
{
    for (auto& condition : _runConditions)
        condition->Dispose();
    _runConditions.clear();
    _runConditions.push_back(_container->Instantiate<InitialQuestRunCondition>());
    // A condition that is no longer valid stays in the list without subscriptions.
    for (auto& condition : _runConditions)
        if (condition->IsValid())
            condition->Setup();
}

void QuestManager::OnLevelLoaded()
{
    // Dropping the subscription first makes this a one-time notice; later level loads do not
    // repeat it.
    _levelLoadedSubscription.Reset();
    // The banner shows the restored quest once, and its progress is saved again.
    std::function<void()> notify = [this]
    {
        // The active quest is looked up after the delay, since it may have been replaced or
        // cleared meanwhile. Passing the current progress as the previous one reports no change.
        if (_activeQuest)
            OnQuestUpdate(*_activeQuest, _activeQuest->CurrentProgress());
    };
    Engine::Forget(NotifyRestoredQuest(_lifetime.Token(), std::move(notify)));
}

// Starts the quest if none is active, otherwise queues its id once. An id that is already active
// or queued is ignored.
void QuestManager::TryStartQuest(int questId)
{
    if (_completionDepth == 0)
        _retiredQuests.clear();
    if (!_activeQuest)
    {
        CreateActiveQuest(questId);
        if (!_activeQuest)
            return;
        // The preset may have met the goal already, as for a kill quest on a cleared level. Such a
        // quest completes without a QuestStartedSignal.
        if (_activeQuest->CurrentProgress() >= _activeQuest->NeededProgress())
            OnQuestComplete(*_activeQuest);
        else
            SaveStartedQuest(*_activeQuest);
        return;
    }
    if (_activeQuest->Id() == questId)
        return;
    auto queued = LoadList(PrefsNames::QueuedQuestsList);
    if (Contains(queued, questId))
        return;
    queued.push_back(questId);
    StoreList(PrefsNames::QueuedQuestsList, queued);
}

void QuestManager::SaveStartedQuest(QuestBase& quest)
{
    // The record is saved before listeners hear of the start, so they see the new quest in the
    // profile.
    _playerProfile->GetProfileSaveData()->SaveActiveQuestData(quest.Id(), quest.CurrentProgress());
    _saveLoadManager->SavePlayer(false);
    _signalBus->Fire(GameEvents::QuestStartedSignal(&quest));
}

// Both failure paths return before the active quest is touched, so an unknown id leaves the
// running quest in place.
void QuestManager::CreateActiveQuest(int questId)
{
    const auto* row = _questsConfigStorage->GetQuestById(questId);
    if (!row)
    {
        Engine::Log::Error(MissingQuestError, questId);
        return;
    }
    auto quest = CreateQuest(row->details.get());
    if (!quest)
    {
        Engine::Log::Warning("Quest {} has details of no quest kind; it is not started", questId);
        return;
    }
    // The new quest takes the active slot before it can call back, because OnQuestComplete ignores
    // a quest that is not in it.
    RetireActiveQuest();
    _activeQuest = std::move(quest);
    _activeQuest->Initialize(
        *row, [this](QuestBase& completed) { OnQuestComplete(completed); },
        [this](QuestBase& updated, int previousProgress) { OnQuestUpdate(updated, previousProgress); });
    _activeQuest->Activate();
}

// The type of the details picks the quest kind. Null details fail every cast and give nullptr, as
// does a type with no kind. The quest returned still needs Initialize and Activate.
std::unique_ptr<QuestBase> QuestManager::CreateQuest(const Datas::QuestConfigDetails* details)
{
    if (dynamic_cast<const Datas::PassSpecificRoomsDetails*>(details) ||
        dynamic_cast<const Datas::PassRoomsDetails*>(details))
        return _container->Instantiate<PassRoomsQuest>();
    if (dynamic_cast<const Datas::CollectItemDetails*>(details))
        return _container->Instantiate<CollectItemQuest>();
    if (dynamic_cast<const Datas::KillMonsterDetails*>(details))
        return _container->Instantiate<KillMonsterQuest>();
    if (dynamic_cast<const Datas::SpendResourceDetails*>(details))
        return _container->Instantiate<SpendResourceQuest>();
    if (dynamic_cast<const Datas::LevelUpDetails*>(details))
        return _container->Instantiate<LevelUpQuest>();
    return nullptr;
}

void QuestManager::RetireActiveQuest()
{
    if (!_activeQuest)
        return;
    // A retired quest stays in memory for a while, so it must stop listening or it would go on
    // counting.
    _activeQuest->Deactivate();
    _retiredQuests.push_back(std::move(_activeQuest));
}

void QuestManager::OnQuestComplete(QuestBase& quest)
{
    if (&quest != _activeQuest.get())
        return;
    if (_completionDepth >= MaxChainedCompletions)
    {
        Engine::Log::Error("Quest {} completes a chain that loops without end; the chain stops here",
                           quest.Id());
        return;
    }
    // Lowers the depth again on every way out of the function. Above 0, it keeps TryStartQuest
    // from destroying quests that are still on the call stack.
    struct DepthScope
    {
        int& Depth;
        explicit DepthScope(int& depth) : Depth(depth) { ++Depth; }
        ~DepthScope() { --Depth; }
    } depthScope(_completionDepth);

    // Stops the progress signals before listeners run, so that nothing they fire feeds the
    // finished quest.
    quest.Deactivate();
    auto completed = LoadList(PrefsNames::CompletedQuestsList);
    // A quest that is completed again is recorded once, which HasUnclaimedQuests relies on when it
    // compares list sizes.
    if (!Contains(completed, quest.Id()))
    {
        completed.push_back(quest.Id());
        StoreList(PrefsNames::CompletedQuestsList, completed);
    }
    // The finished quest still holds the active slot here, so a listener that calls TryStartQuest
    // for another id has it queued, in time for the queue to be read below.
    _signalBus->Fire(GameEvents::QuestCompletedSignal(&quest));

    int next = quest.QuestData() ? quest.QuestData()->next_quest_id : LastQuestId;
    // The row's own successor goes first. With next_quest_id -1 and a queue of {7, 9}, quest 7
    // starts and {9} remains stored.
    if (next == LastQuestId)
        next = TryGetNextQueuedQuest();
    // The slot must be empty before TryStartQuest, which would otherwise queue the next quest
    // instead of starting it.
    RetireActiveQuest();
    if (next != LastQuestId)
        TryStartQuest(next);
    // A quest that followed was saved when it started, so the record must not be cleared.
    if (_activeQuest)
        return;
    // Nothing follows (or what follows has no row): the finished quest must not come back at the next start.
    _playerProfile->GetProfileSaveData()->ActiveQuestSaveData = nullptr;
    _saveLoadManager->SavePlayer(false);
}

void QuestManager::OnQuestUpdate(QuestBase& quest, int previousProgress)
{
    _signalBus->Fire(GameEvents::QuestInProgressSignal(&quest, previousProgress));
    // A listener of the signal may have moved on to another quest; the record then has to hold the
    // one active now.
    const QuestBase& saved = _activeQuest ? *_activeQuest : quest;
    _playerProfile->GetProfileSaveData()->SaveActiveQuestData(saved.Id(), saved.CurrentProgress());
    _saveLoadManager->SavePlayer(false);
}

int QuestManager::TryGetNextQueuedQuest()
{
    auto queued = LoadList(PrefsNames::QueuedQuestsList);
    if (queued.empty())
        return LastQuestId;
    const int next = queued.front();
    // The shortened queue is stored before the quest starts, so the same entry is not drawn twice.
    queued.erase(queued.begin());
    StoreList(PrefsNames::QueuedQuestsList, queued);
    return next;
}

// Lists the active quest first, then completed quests not yet claimed, then claimed ones, both in
// order of completion. The row pointer is null for an id that the quest table does not have.
std::vector<QuestManager::QuestEntry> QuestManager::GetAllQuestsWithStatus() const
{
    std::vector<QuestEntry> entries;
    if (_activeQuest)
        entries.emplace_back(QuestStatus::Active, _activeQuest->QuestData());
    const auto completed = LoadList(PrefsNames::CompletedQuestsList);
    const auto claimed = LoadList(PrefsNames::ClaimedQuestsList);
    for (int id : completed)
        if (!Contains(claimed, id))
            entries.emplace_back(QuestStatus::Completed, _questsConfigStorage->GetQuestById(id));
    for (int id : completed)
        if (Contains(claimed, id))
            entries.emplace_back(QuestStatus::Claimed, _questsConfigStorage->GetQuestById(id));
    return entries;
}

bool QuestManager::HasUnclaimedQuests() const
{
    // Compares sizes alone, which holds as long as each claimed id is also a completed one: 3
    // completed and 2 claimed leave one to claim.
    return LoadList(PrefsNames::ClaimedQuestsList).size() < LoadList(PrefsNames::CompletedQuestsList).size();
}

// Replaces the active quest at once, without recording it as completed or putting it in the queue.
void QuestManager::ForceStartQuest(int questId)
{
    if (_completionDepth == 0)
        _retiredQuests.clear();
    CreateActiveQuest(questId);
    // CreateActiveQuest keeps the old quest when it fails, so the id shows whether the new one is
    // really in place.
    if (!_activeQuest || _activeQuest->Id() != questId)
        return;
    if (_activeQuest->CurrentProgress() >= _activeQuest->NeededProgress())
        OnQuestComplete(*_activeQuest);
    else
        SaveStartedQuest(*_activeQuest);
}

void QuestManager::ForceCompleteQuest(int questId)
{
    if (!_activeQuest)
        return;
    auto completed = LoadList(PrefsNames::CompletedQuestsList);
    if (Contains(completed, questId))
        return;
    completed.push_back(questId);
    StoreList(PrefsNames::CompletedQuestsList, completed);
}

void QuestManager::Clear()
{
    // Changes the record in memory without calling SavePlayer; the completed, claimed and queued
    // lists stay as they are.
    _playerProfile->GetProfileSaveData()->ActiveQuestSaveData = nullptr;
    RetireActiveQuest();
}

} // namespace Cindervault::GameLogic::Player
