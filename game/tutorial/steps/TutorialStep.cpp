/*
 * Runs and completes steps; a null step ends at once.
 */
#include "game/tutorial/steps/TutorialStep.h"

namespace Cindervault::Tutorial
{

void TutorialStep::Complete()
{
    // Counted before CompleteStep, so a wait holding an older mark is halted whatever the override
    // does.
    ++_completions;
    CompleteStep();
}

Engine::Task<void> TutorialStep::Run(std::shared_ptr<TutorialStep> step)
{
    if (step)
        co_await step->Process();
}

const std::string& TutorialStep::TutorialName() const
{
    static const std::string none = "a tutorial";
    return _run ? _run->TutorialName : none;
}

} // namespace Cindervault::Tutorial
