#pragma once

#include "game/tutorial/steps/TutorialStep.h"

#include <functional>

namespace Cindervault::Tutorial
{

// Asks once and runs one of two callbacks (either may be absent); goes on at once.
class TutorialStepConditional final : public TutorialStep
{
public:
    TutorialStepConditional(std::function<bool()> condition, std::function<void()> conditionTrueAction,
                            std::function<void()> elseAction = {});

protected:
    Engine::Task<void> Process() override;

private:
    std::function<bool()> _condition;
    std::function<void()> _conditionTrueAction;
    std::function<void()> _elseAction;
};

} // namespace Cindervault::Tutorial
