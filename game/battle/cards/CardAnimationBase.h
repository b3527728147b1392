#pragma once

#include "engine/async/Task.h"
#include "engine/core/Geometry.h"

namespace Cindervault::GameLogic::Cards
{

class CardAnimationController;

// Timing and easing of one way of appearing and vanishing, shared by every card's controller.
class CardAnimationBase
{
public:
    virtual ~CardAnimationBase() = default;
    virtual Engine::Task<void> AnimationIn(CardAnimationController& controller,
                                           Engine::Vec2 scaleToValue) = 0;
    virtual Engine::Task<void> AnimationOut(CardAnimationController& controller) = 0;
};

} // namespace Cindervault::GameLogic::Cards
