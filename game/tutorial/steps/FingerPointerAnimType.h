/*
 * Lists the finger's gestures once, as a macro that CV_DEFINE_ENUM takes in, so a new gesture is
 * one more X row with its own number.
 */
#pragma once

#include "game/foundation/EnumReflection.h"

namespace Cindervault::Tutorial
{

#define CV_ENUM_FINGER_POINTER_ANIM_TYPE(X)                                                                  \
    X(Tap, 0)                                                                                                \
    X(MultiTap, 1)                                                                                           \
    X(Swipe, 2)
CV_DEFINE_ENUM(FingerPointerAnimType, CV_ENUM_FINGER_POINTER_ANIM_TYPE)

} // namespace Cindervault::Tutorial
