#pragma once

#include "game/tutorial/steps/TutorialStep.h"

#include <memory>
#include <string>

namespace Cindervault::Tutorial
{

class ITutorial;

// Walks one run of a tutorial's list, one step per Process call: n steps take n + 1 calls, the last only
// completing the final step. A step is completed right before a different step starts.
class TutorialStepsProcessor
{
public:
    explicit TutorialStepsProcessor(std::string tutorialName = {});

    void Initialize(ITutorial* tutorial);
    Engine::Task<void> Process();
    // Completes the step started last and ends the run: every wait still pending on its steps ends too.
    void Complete();

    bool IsComplete() const { return _isComplete; }
    int StepsCount() const { return static_cast<int>(_stepsList.size()); }
    int CurrentStepIndex() const { return _curStepIndex; }

private:
    std::shared_ptr<TutorialRunState> _run;
    TutorialSteps _stepsList;
    TutorialStepPtr _previousStep;
    int _curStepIndex = 0;
    bool _isComplete = false;
};

} // namespace Cindervault::Tutorial
