#pragma once

#include "engine/async/Cancellation.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/data/QuestDatas.h"
#include "game/player/quests/QuestStatus.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine
{
class Container;
class Prefs;
class SignalBus;
} // namespace Engine

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::Storages
{
class QuestsConfigStorage;
}

namespace Cindervault::GameLogic::Player
{

class PlayerProfile;
class QuestBase;
class QuestRunConditionBase;

// At most one active quest. Completing it starts the next of its chain, or, when the chain ends, the oldest
// quest that was asked to start meanwhile. The active quest lives in the profile record; the completed,
// claimed and queued ids live in the preference store.
class QuestManager
{
public:
    static constexpr int LastQuestId = -1;
    static constexpr const char* MissingQuestError = "Cant create quest with id {0}, data is null!";
    static constexpr double RestoredQuestNoticeDelay = 2.0;

    using QuestEntry = std::pair<QuestStatus, const Storages::Datas::QuestConfigData*>;

    QuestManager();
    ~QuestManager();
    QuestManager(const QuestManager&) = delete;
    QuestManager& operator=(const QuestManager&) = delete;

    void Inject(Engine::Container& container);

    void Initialize();
    void TryStartQuest(int questId);
    std::vector<QuestEntry> GetAllQuestsWithStatus() const;
    bool HasUnclaimedQuests() const;
    void ForceStartQuest(int questId);
    void ForceCompleteQuest(int questId);
    void Clear();

    QuestBase* ActiveQuest() const { return _activeQuest.get(); }

private:
    void CreateActiveQuest(int questId);
    std::unique_ptr<QuestBase> CreateQuest(const Storages::Datas::QuestConfigDetails* details);
    void OnQuestComplete(QuestBase& quest);
    void OnQuestUpdate(QuestBase& quest, int previousProgress);
    int TryGetNextQueuedQuest();
    void InitializeConditions();
    void OnLevelLoaded();
    void SaveStartedQuest(QuestBase& quest);
    void RetireActiveQuest();
    std::vector<int> LoadList(const char* key) const;
    void StoreList(const char* key, const std::vector<int>& list);

    std::unique_ptr<QuestBase> _activeQuest;
    // A finished quest is still on the call stack of its own progress handler, and the signals fired for
    // it carry it: it is destroyed only at the next start from outside a completion.
    std::vector<std::unique_ptr<QuestBase>> _retiredQuests;
    int _completionDepth = 0;
    std::vector<std::unique_ptr<QuestRunConditionBase>> _runConditions;

    Engine::Container* _container = nullptr;
    Storages::QuestsConfigStorage* _questsConfigStorage = nullptr;
    PlayerProfile* _playerProfile = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Prefs* _prefs = nullptr;
    Engine::CancellationSource _lifetime;
    Engine::ScopedSubscription _levelLoadedSubscription;
};

} // namespace Cindervault::GameLogic::Player
