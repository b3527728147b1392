#pragma once

#include "game/foundation/EnumReflection.h"

namespace Cindervault::GameLogic::Effects
{

// The level of one ultimate mini-game score; None is no score and is never scored.
#define CV_ENUM_ULTIMATE_VALUE_RANGE_TYPE(X)                                                                 \
    X(Low, 0)                                                                                                \
    X(Mid, 1)                                                                                                \
    X(High, 2)                                                                                               \
    X(None, 3)
CV_DEFINE_ENUM(UltimateValueRangeType, CV_ENUM_ULTIMATE_VALUE_RANGE_TYPE)

} // namespace Cindervault::GameLogic::Effects
