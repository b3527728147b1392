/*
 * Defines the keys under which screen spots are registered and looked up, written as one X list
 * that is handed to CV_DEFINE_ENUM.
 */
#pragma once

#include "game/foundation/EnumReflection.h"

namespace Cindervault::GameLogic::Effects
{

// The screen spots that flying icons and effects aim at.
#define CV_ENUM_ANIMATION_TARGET_TYPE(X)                                                                     \
    X(None, 0)                                                                                               \
    X(TopPanelPlayerIcon, 1)                                                                                 \
    X(GoldBar, 2)                                                                                            \
    X(CrystalsBar, 3)                                                                                        \
    X(ExpBar, 4)                                                                                             \
    X(ShopGoldBar, 5)                                                                                        \
    X(ShopCrystalsBar, 6)
// Each entry needs a number of its own, since spots whose types compare equal share one list in
// the manager. None is what a target holds when built without a type.
CV_DEFINE_ENUM(AnimationTargetType, CV_ENUM_ANIMATION_TARGET_TYPE)

} // namespace Cindervault::GameLogic::Effects
