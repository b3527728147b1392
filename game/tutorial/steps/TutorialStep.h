#pragma once

#include "engine/async/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindervault::Tutorial
{

// What the steps of one run of a tutorial share: whose steps they are, for the log, and whether the run
// has ended, which ends every wait still pending on them.
struct TutorialRunState
{
    std::string TutorialName;
    bool IsStopped = false;
};

// One step of a tutorial's fixed list. The processor initialises every step once, runs them one after
// another and completes a step when it leaves it. A step runs through Run, which keeps it alive until its
// flow ends, so members of a chain that lost the race may go on safely after the list is gone.
class TutorialStep : public std::enable_shared_from_this<TutorialStep>
{
public:
    virtual ~TutorialStep() = default;

    virtual void Initialize() {}
    // Ends the step's lasting effects: its overlay comes down, its wait ends, its subscription goes.
    void Complete();
    // Gives the step (and the steps it holds) its run.
    virtual void AttachRun(std::shared_ptr<const TutorialRunState> run) { _run = std::move(run); }

    static Engine::Task<void> Run(std::shared_ptr<TutorialStep> step);

protected:
    TutorialStep() = default;

    virtual Engine::Task<void> Process() = 0;
    virtual void CompleteStep() {}

    // A wait begun at `mark` gives up once its step was completed since, or its run ended.
    int CompletionMark() const { return _completions; }
    bool IsHalted(int mark) const { return _completions != mark || (_run && _run->IsStopped); }
    const std::string& TutorialName() const;

    template <typename Self> std::shared_ptr<Self> Me()
    {
        return std::static_pointer_cast<Self>(shared_from_this());
    }

private:
    std::shared_ptr<const TutorialRunState> _run;
    int _completions = 0;
};

using TutorialStepPtr = std::shared_ptr<TutorialStep>;
using TutorialSteps = std::vector<TutorialStepPtr>;

} // namespace Cindervault::Tutorial
