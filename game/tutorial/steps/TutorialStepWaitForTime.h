#pragma once

#include "game/tutorial/steps/TutorialStep.h"

namespace Cindervault::Tutorial
{

// Waits the given seconds of game time (slowed with the game).
class TutorialStepWaitForTime final : public TutorialStep
{
public:
    explicit TutorialStepWaitForTime(float waitTime) : _waitTime(waitTime) {}

protected:
    Engine::Task<void> Process() override;

private:
    float _waitTime;
};

} // namespace Cindervault::Tutorial
