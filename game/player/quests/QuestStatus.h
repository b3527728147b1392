/*
 * Names the stages a quest can be in, numbered from 0 to 3.
 */
#pragma once

namespace Cindervault::GameLogic::Player
{

enum class QuestStatus
{
    None = 0,
    Active = 1,
    Completed = 2,
    Claimed = 3
};

} // namespace Cindervault::GameLogic::Player
