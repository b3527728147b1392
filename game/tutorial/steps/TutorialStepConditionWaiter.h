#pragma once

#include "game/tutorial/steps/TutorialStep.h"

#include <functional>

namespace Cindervault::Tutorial
{

// Waits, a frame at a time, until the condition holds, then runs the wrapped step. The wrapped step is
// neither initialised nor completed by it: it keeps its overlay until something else completes it.
class TutorialStepConditionWaiter final : public TutorialStep
{
public:
    TutorialStepConditionWaiter(std::function<bool()> condition, TutorialStepPtr step)
        : _condition(std::move(condition)), _step(std::move(step))
    {
    }

    void AttachRun(std::shared_ptr<const TutorialRunState> run) override;

protected:
    Engine::Task<void> Process() override;

private:
    std::function<bool()> _condition;
    TutorialStepPtr _step;
};

} // namespace Cindervault::Tutorial
