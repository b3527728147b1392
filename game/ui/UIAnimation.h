#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Cindervault::UI
{

// The show and hide animation of a window, panel or button group. The base has none and completes at once.
class UIAnimation : public Engine::Component
{
public:
    virtual Engine::Task<void> AnimationIn();
    virtual Engine::Task<void> AnimationOut();
};

} // namespace Cindervault::UI
