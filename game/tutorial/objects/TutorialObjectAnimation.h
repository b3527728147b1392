#pragma once

#include "game/tutorial/objects/TutorialAnimationRun.h"

namespace Cindervault::Tutorial
{

class TutorialObjectBase;
class TutorialStep;

// The motion of a pointer: Initialize reads the pointer's parts and the step's options and works out the
// key positions; GetAnimation builds and starts it. One instance serves every start of its kind and keeps
// the values of its last Initialize.
class TutorialObjectAnimation
{
public:
    virtual ~TutorialObjectAnimation() = default;
    virtual void Initialize(TutorialObjectBase& object, TutorialStep& step) = 0;
    virtual TutorialAnimationRunPtr GetAnimation() = 0;
};

} // namespace Cindervault::Tutorial
