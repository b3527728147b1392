/*
 * Holds the progress arithmetic and callbacks that the quest kinds share. Signals lead to
 * AddProgress, which reports either completion or an update to its owner.
 */
#include "game/player/quests/QuestBase.h"

#include "engine/di/Container.h"

#include <algorithm>

namespace Cindervault::GameLogic::Player
{

QuestBase::~QuestBase() = default;

void QuestBase::Inject(Engine::Container& container)
{
    _container = &container;
    _signalBus = &container.Resolve<Engine::SignalBus>();
}

void QuestBase::Initialize(const Storages::Datas::QuestConfigData& questData, CompleteAction onQuestComplete,
                           UpdateAction onQuestUpdate)
{
    // The row is kept by address, so it must outlive the quest.
    _questData = &questData;
    _id = questData.quest_id;
    _currentProgress = 0;
    _onQuestComplete = std::move(onQuestComplete);
    _onQuestUpdate = std::move(onQuestUpdate);
}

void QuestBase::PresetProgress(int progress)
{
    _currentProgress = std::clamp(progress, 0, std::max(_neededProgress, 0));
}

void QuestBase::AddProgress(int amount, bool notify)
{
    const int previous = _currentProgress;
    // The sum is formed in 64 bits so that a large amount cannot overflow int before it is capped.
    const long long sum = static_cast<long long>(_currentProgress) + amount;
    _currentProgress = static_cast<int>(std::min<long long>(sum, std::max(_neededProgress, previous)));
    // From 3 of 5, adding 4 gives 7, is capped to 5 and completes without an update; adding 1
    // reports an update with previous 3. Completion is reported even when notify is false.
    if (sum >= _neededProgress)
    {
        _currentProgress = _neededProgress;
        OnComplete();
        return;
    }
    if (notify && _onQuestUpdate)
        _onQuestUpdate(*this, previous);
}

void QuestBase::Deactivate()
{
    _subscriptions.Clear();
}

void QuestBase::OnComplete()
{
    if (_onQuestComplete)
        _onQuestComplete(*this);
}

} // namespace Cindervault::GameLogic::Player
