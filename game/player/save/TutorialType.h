/*
 * Keeps the tutorial identifiers as one list of name and number rows, CV_ENUM_TUTORIAL_TYPE, and
 * hands that list to CV_DEFINE_ENUM to define TutorialType.
 */
#pragma once

#include "game/foundation/EnumReflection.h"

// Stored by value in the profile's completed tutorials: never renumber.
namespace Cindervault::Tutorial
{

// A new tutorial is another X(name, number) row with a number no row has used before. Each row but
// the last ends in a backslash; without it the macro stops there and the rows below fall outside
// it. Undefined is -1, so a zero-initialised TutorialType equals Test, not Undefined.
#define CV_ENUM_TUTORIAL_TYPE(X)                                                                             \
    X(Undefined, -1)                                                                                         \
    X(Test, 0)                                                                                               \
    X(PrologueStartTutorial, 1)                                                                              \
    X(FirstBattleTutorial, 2)                                                                                \
    X(SecondBattleTutorial, 3)                                                                               \
    X(BossMeetTutorial, 4)                                                                                   \
    X(BossShortTutorial, 5)                                                                                  \
    X(BossLongTutorial, 6)                                                                                   \
    X(ShopTutorial, 7)                                                                                       \
    X(FirstDeathTutorial, 8)                                                                                 \
    X(OnboardingTutorial, 9)
CV_DEFINE_ENUM(TutorialType, CV_ENUM_TUTORIAL_TYPE)

} // namespace Cindervault::Tutorial
