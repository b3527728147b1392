#pragma once

#include "engine/signals/SubscriptionSet.h"
#include "game/player/quests/QuestRunConditionBase.h"

namespace Engine
{
class Prefs;
class SignalBus;
} // namespace Engine

namespace Cindervault::GameLogic::Player
{

// The first quest starts once the hero stands at the entrance of a dungeon level above 0.
class InitialQuestRunCondition final : public QuestRunConditionBase
{
public:
    static constexpr int InitialQuestId = 0;

    ~InitialQuestRunCondition() override;

    void Inject(Engine::Container& container) override;

    bool IsValid() override;
    void Setup() override;
    void Dispose() override;

private:
    void OnLevelLoaded();
    void OnRoomLoaded(int roomId);
    int CurrentDungeonLevel() const;

    Engine::SignalBus* _signalBus = nullptr;
    Engine::Prefs* _prefs = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::GameLogic::Player
