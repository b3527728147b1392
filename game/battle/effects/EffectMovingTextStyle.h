/*
 * Lists the looks a moving text can take; they serve as keys to the effect's TextStyleSettings,
 * and Default is also the style a new effect counts as already applied.
 */
#pragma once

#include "game/foundation/EnumReflection.h"

namespace Cindervault::GameLogic::Effects
{

#define CV_ENUM_EFFECT_MOVING_TEXT_STYLE(X)                                                                  \
    X(Default, 0)                                                                                            \
    X(Crit, 1)                                                                                               \
    X(Miss, 2)                                                                                               \
    X(Dodge, 3)
CV_DEFINE_ENUM(EffectMovingTextStyle, CV_ENUM_EFFECT_MOVING_TEXT_STYLE)

} // namespace Cindervault::GameLogic::Effects
