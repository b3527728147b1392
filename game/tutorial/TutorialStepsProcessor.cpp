/*
 * Steps through a tutorial's list using one run state shared by all its steps. Initialize gives a
 * step that state before the step's own Initialize, and Complete marks it stopped.
 */
#include "game/tutorial/TutorialStepsProcessor.h"

#include "game/tutorial/ITutorial.h"

namespace Cindervault::Tutorial
{

TutorialStepsProcessor::TutorialStepsProcessor(std::string tutorialName)
    : _run(std::make_shared<TutorialRunState>())
{
    _run->TutorialName = std::move(tutorialName);
}

void TutorialStepsProcessor::Initialize(ITutorial* tutorial)
{
    if (!tutorial)
        return;
    _stepsList = tutorial->GetSteps();
    _isComplete = false;
    _curStepIndex = 0;
    for (const auto& step : _stepsList)
        if (step)
        {
            step->AttachRun(_run);
            step->Initialize();
        }
}

Engine::Task<void> TutorialStepsProcessor::Process()
{
    if (_curStepIndex >= StepsCount())
    {
        Complete();
        co_return;
    }
    TutorialStepPtr step = _stepsList[_curStepIndex];
    // The same instance twice in a row is not completed in between: for A, A, B, A is completed
    // only before B starts.
    if (_previousStep && _previousStep != step)
        _previousStep->Complete();
    _previousStep = step;
    co_await TutorialStep::Run(step);
    ++_curStepIndex;
}

void TutorialStepsProcessor::Complete()
{
    // Emptying the member first means a repeated call does not complete the step twice.
    if (auto previous = std::exchange(_previousStep, nullptr))
        previous->Complete();
    _curStepIndex = 0;
    _isComplete = true;
    _run->IsStopped = true;
}

} // namespace Cindervault::Tutorial
