#pragma once

namespace Engine
{
class Container;
}

namespace Cindervault::GameLogic::Player
{

class QuestManager;

// Starts a quest when the game reaches some state; set up at start-up only while it can still matter.
class QuestRunConditionBase
{
public:
    virtual ~QuestRunConditionBase() = default;

    virtual void Inject(Engine::Container& container);

    virtual bool IsValid() = 0;
    virtual void Setup() {}
    virtual void Dispose() {}

protected:
    QuestManager* _questManager = nullptr;
};

} // namespace Cindervault::GameLogic::Player
