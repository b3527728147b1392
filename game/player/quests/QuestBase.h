/*
 * Defines the life of a quest: Inject, then Initialize, then Activate, then Deactivate. Initialize
 * fixes the goal and the starting progress, Activate subscribes through Listen, and AddProgress
 * moves the count and calls back to the owner. Derived kinds reach the container and the signal
 * bus through the protected pointers, which Inject must have set first.
 */
#pragma once

#include "engine/signals/SubscriptionSet.h"
#include "game/data/QuestDatas.h"

#include <functional>
#include <vector>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic::Player
{

// A goal with a needed amount of progress, fed by the signal its kind listens to while active.
class QuestBase
{
public:
    using CompleteAction = std::function<void(QuestBase& quest)>;
    using UpdateAction = std::function<void(QuestBase& quest, int previousProgress)>;

    QuestBase() = default;
    virtual ~QuestBase();
    // Signal handlers capture the address of the quest, so a copy would leave them pointing at the
    // first object.
    QuestBase(const QuestBase&) = delete;
    QuestBase& operator=(const QuestBase&) = delete;

    void Inject(Engine::Container& container);

    // The kind sets NeededProgress and any progress the current state already gives.
    virtual void Initialize(const Storages::Datas::QuestConfigData& questData, CompleteAction onQuestComplete,
                            UpdateAction onQuestUpdate);
    // Adding 0 is enough to complete a quest whose progress already stands at its goal.
    virtual void AddProgress(int amount, bool notify);
    virtual void Activate() = 0;
    virtual void Deactivate();
    virtual void OnComplete();

    int Id() const { return _id; }
    int NeededProgress() const { return _neededProgress; }
    int CurrentProgress() const { return _currentProgress; }
    const Storages::Datas::QuestConfigData* QuestData() const { return _questData; }
    bool IsCompleted() const { return _currentProgress >= _neededProgress; }

protected:
    void SetNeededProgress(int neededProgress) { _neededProgress = neededProgress; }
    // A preset never passes the goal.
    void PresetProgress(int progress);
    // Each subscription lasts until Deactivate or the end of the quest.
    template <typename Signal, typename Handler> void Listen(Handler&& handler);

    Engine::Container* _container = nullptr;
    Engine::SignalBus* _signalBus = nullptr;

private:
    int _id = 0;
    int _neededProgress = 0;
    int _currentProgress = 0;
    // Not owned; null until Initialize.
    const Storages::Datas::QuestConfigData* _questData = nullptr;
    CompleteAction _onQuestComplete;
    UpdateAction _onQuestUpdate;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::GameLogic::Player

#include "engine/signals/SignalBus.h"

namespace Cindervault::GameLogic::Player
{

// Defined after the SignalBus include because the call needs the full type, which the forward
// declaration above does not give.
template <typename Signal, typename Handler> void QuestBase::Listen(Handler&& handler)
{
    _subscriptions.Add(_signalBus->SubscribeScoped<Signal>(std::forward<Handler>(handler)));
}

} // namespace Cindervault::GameLogic::Player
