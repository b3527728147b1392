#pragma once

#include "game/tutorial/steps/TutorialStep.h"

namespace Cindervault::Tutorial
{

// A scripted tutorial. Configure runs once when it becomes the running one (it fetches its overlays and
// targets); GetSteps only builds its fixed list.
class ITutorial
{
public:
    virtual ~ITutorial() = default;
    virtual void Configure() = 0;
    virtual TutorialSteps GetSteps() = 0;
};

} // namespace Cindervault::Tutorial
