/*
 * Lists the moves once in a macro, from which the enum is defined with fixed values.
 */
#pragma once

#include "game/foundation/EnumReflection.h"

#include <cstdint>

namespace Cindervault::GameLogic
{

// The move a monster announces for its next turn.
#define CV_ENUM_MONSTER_NEXT_TURN_TYPE(X)                                                                    \
    X(None, 0)                                                                                               \
    X(Attack, 1)                                                                                             \
    X(Defence, 2)                                                                                            \
    X(Buff, 3)                                                                                               \
    X(Pause, 4)
// None means no move or no override and is not rolled. A new move needs a row above, a case in
// ProcessNextTurn and a weight before it can be rolled.
CV_DEFINE_ENUM(MonsterNextTurnType, CV_ENUM_MONSTER_NEXT_TURN_TYPE)

} // namespace Cindervault::GameLogic
