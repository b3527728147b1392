#pragma once

#include "engine/async/Task.h"

#include <deque>
#include <exception>
#include <memory>
#include <string>

namespace Cindervault::Tutorial
{

class ITutorial;
class TutorialStepsProcessor;

// The first-in-first-out queue of started tutorials, run one at a time. The running one stays at the head
// until it has finished; a tutorial started meanwhile only joins the queue.
class TutorialManagerBase
{
public:
    virtual ~TutorialManagerBase() = default;

    // Queues the instance (the very same instance only once) and runs the queue unless it runs already.
    virtual void StartTutorialInQueue(std::shared_ptr<ITutorial> tutorial, std::string name = {});
    // Stops every tutorial at once. The loop that was running ends without touching the queue again.
    void StopTutorials();

    bool IsAnyTutorialInProgress() const { return _curRunningTutorial != nullptr; }
    ITutorial* CurRunningTutorial() const { return _curRunningTutorial.get(); }
    const TutorialStepsProcessor* StepsProcessor() const { return _stepsProcessor.get(); }
    size_t QueuedCount() const { return _tutorialsQueue.size(); }

protected:
    virtual void ProcessTutorialQueue();
    virtual Engine::Task<void> ProcessTutorial(std::shared_ptr<ITutorial> tutorial, std::string name);
    // Before a tutorial's Configure: what it borrows is made ready.
    virtual Engine::Task<void> PrepareTutorial() { co_return; }
    // A step failed: the tutorial is dropped unrecorded; what it changed that outlives it is put back.
    virtual void OnTutorialFailed() {}

private:
    struct QueuedTutorial
    {
        std::shared_ptr<ITutorial> Tutorial;
        std::string Name;
    };

    Engine::Task<void> RunQueue(int generation);
    void ReportFailure(const std::string& name, std::exception_ptr error);

    std::deque<QueuedTutorial> _tutorialsQueue;
    std::shared_ptr<ITutorial> _curRunningTutorial;
    std::shared_ptr<TutorialStepsProcessor> _stepsProcessor;
    int _generation = 0;
};

} // namespace Cindervault::Tutorial
