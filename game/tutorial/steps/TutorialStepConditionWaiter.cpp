/*
 * Holds back a wrapped step until a condition is true, skipping the wait if it already is.
 */
#include "game/tutorial/steps/TutorialStepConditionWaiter.h"

#include "engine/async/Awaiters.h"

namespace Cindervault::Tutorial
{

void TutorialStepConditionWaiter::AttachRun(std::shared_ptr<const TutorialRunState> run)
{
    if (_step)
        _step->AttachRun(run);
    TutorialStep::AttachRun(std::move(run));
}

Engine::Task<void> TutorialStepConditionWaiter::Process()
{
    const int mark = CompletionMark();
    if (!(_condition && _condition()))
    {
        std::function<bool()> ready = [this, mark] { return IsHalted(mark) || (_condition && _condition()); };
        co_await Engine::WaitUntil(ready);
        // The wait also ends on a halt, and the wrapped step must not start then. An empty
        // condition can end only this way.
        if (IsHalted(mark))
            co_return;
    }
    co_await Run(_step);
}

} // namespace Cindervault::Tutorial
