/*
 * Waits until enough time has passed on the scheduler's clock, or until the step is halted.
 */
#include "game/tutorial/steps/TutorialStepWaitForTime.h"

#include "engine/async/Awaiters.h"

namespace Cindervault::Tutorial
{

Engine::Task<void> TutorialStepWaitForTime::Process()
{
    const int mark = CompletionMark();
    const Engine::GameClock& clock = Engine::Scheduler::Current().Clock();
    // Kept by value as the fixed reference point, while the clock is read anew at each test: from
    // a start of 12, a clock at 14.5 gives 2.5 elapsed.
    const double start = clock.Time();
    std::function<bool()> ended = [this, mark, &clock, start]
    { return Engine::GameClock::HasElapsed(clock.Time() - start, _waitTime) || IsHalted(mark); };
    co_await Engine::WaitUntil(ended);
}

} // namespace Cindervault::Tutorial
