/*
 * Carries quest changes as small payload objects: three signals hold a pointer to the quest, while
 * the claimed one holds only a config row. The pointers are stored as passed, with no null check
 * and no ownership, so the pointee must outlive any use of the signal.
 */
#pragma once

#include "game/foundation/signals/IGameSignal.h"

// Declared here rather than included: the quests and their table rows build on this library.
namespace Cindervault::GameLogic::Player
{
class QuestBase;
}
namespace Cindervault::Storages::Datas
{
struct QuestConfigData;
}

namespace Cindervault::GameEvents
{

class QuestStartedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "QuestStartedSignal";
    explicit QuestStartedSignal(GameLogic::Player::QuestBase* quest) : Quest(quest) {}
    GameLogic::Player::QuestBase* Quest;
};

class QuestInProgressSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "QuestInProgressSignal";
    QuestInProgressSignal(GameLogic::Player::QuestBase* quest, int previousProgress)
        : Quest(quest), PreviousProgress(previousProgress)
    {
    }
    GameLogic::Player::QuestBase* Quest;
    // Supplied by the sender; the signal neither derives it from the quest nor compares the two.
    int PreviousProgress;
};

class QuestCompletedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "QuestCompletedSignal";
    explicit QuestCompletedSignal(GameLogic::Player::QuestBase* quest) : Quest(quest) {}
    GameLogic::Player::QuestBase* Quest;
};

class QuestClaimedSignal : public IGameSignal
{
public:
    static constexpr const char* Name = "QuestClaimedSignal";
    explicit QuestClaimedSignal(const Storages::Datas::QuestConfigData* questData) : QuestData(questData) {}
    // Pointer to const: listeners can read the row through it but not change it.
    const Storages::Datas::QuestConfigData* QuestData;
};

} // namespace Cindervault::GameEvents
