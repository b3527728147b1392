/*
 * Picks one of two callbacks by a condition asked once, when the step runs, not when it is built.
 */
#include "game/tutorial/steps/TutorialStepConditional.h"

namespace Cindervault::Tutorial
{

TutorialStepConditional::TutorialStepConditional(std::function<bool()> condition,
                                                 std::function<void()> conditionTrueAction,
                                                 std::function<void()> elseAction)
    : _condition(std::move(condition)), _conditionTrueAction(std::move(conditionTrueAction)),
      _elseAction(std::move(elseAction))
{
}

Engine::Task<void> TutorialStepConditional::Process()
{
    // A missing condition counts as false, so the else action runs; a missing action does nothing.
    const auto& action = _condition && _condition() ? _conditionTrueAction : _elseAction;
    if (action)
        action();
    co_return;
}

} // namespace Cindervault::Tutorial
