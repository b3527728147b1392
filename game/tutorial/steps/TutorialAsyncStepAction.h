#pragma once

#include "game/tutorial/steps/TutorialStep.h"

#include <functional>

namespace Cindervault::Tutorial
{

// Runs the script's flow and goes on when it ends.
class TutorialAsyncStepAction final : public TutorialStep
{
public:
    explicit TutorialAsyncStepAction(std::function<Engine::Task<void>()> action) : _action(std::move(action))
    {
    }

protected:
    Engine::Task<void> Process() override;

private:
    std::function<Engine::Task<void>()> _action;
};

} // namespace Cindervault::Tutorial
