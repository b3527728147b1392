#pragma once

#include "game/tutorial/steps/TutorialStep.h"

#include <functional>

namespace Cindervault::Tutorial
{

// Runs the script's callback and goes on at once.
class TutorialStepAction final : public TutorialStep
{
public:
    explicit TutorialStepAction(std::function<void()> action);

protected:
    Engine::Task<void> Process() override;

private:
    std::function<void()> _action;
};

} // namespace Cindervault::Tutorial
