/*
 * Plays queued tutorials one after another in a coroutine, launched when a tutorial is queued
 * while none is running. Each turn prepares and configures the head, then drives its steps through
 * a fresh processor until that processor is complete. The generation number ties a loop to the
 * queue it was started for: stopping raises it, so a loop that resumes afterwards sees the
 * mismatch and leaves the shared queue and pointers alone.
 */
#include "game/tutorial/TutorialManagerBase.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "game/tutorial/ITutorial.h"
#include "game/tutorial/TutorialStepsProcessor.h"

namespace Cindervault::Tutorial
{

void TutorialManagerBase::StartTutorialInQueue(std::shared_ptr<ITutorial> tutorial, std::string name)
{
    if (!tutorial)
        return;
    // The comparison is by instance, not name. The running tutorial is still in the queue, so
    // starting it again is ignored too.
    for (const auto& queued : _tutorialsQueue)
        if (queued.Tutorial == tutorial)
            return;
    _tutorialsQueue.push_back({std::move(tutorial), std::move(name)});
    ProcessTutorialQueue();
}

void TutorialManagerBase::ProcessTutorialQueue()
{
    if (_curRunningTutorial)
        return;
    Engine::Forget(RunQueue(_generation));
}

Engine::Task<void> TutorialManagerBase::RunQueue(int generation)
{
    while (!_tutorialsQueue.empty())
    {
        // A copy, because a stop can clear the queue while the loop is suspended and the entry is
        // still needed afterwards.
        const QueuedTutorial head = _tutorialsQueue.front();
        _curRunningTutorial = head.Tutorial;
        // Cleared so that a failure during preparation or Configure is reported as step 0, not
        // with the previous tutorial's step.
        _stepsProcessor = nullptr;
        std::exception_ptr error;
        try
        {
            co_await PrepareTutorial();
            if (generation == _generation)
            {
                head.Tutorial->Configure();
                co_await ProcessTutorial(head.Tutorial, head.Name);
            }
        }
        catch (...)
        {
            // Only stored here: the generation test comes first, so an error from a stopped run is
            // dropped without a report.
            error = std::current_exception();
        }
        // Stopped meanwhile: the queue, and any loop started since, are no longer this loop's.
        if (generation != _generation)
            co_return;
        if (error)
            ReportFailure(head.Name, error);
        if (!_tutorialsQueue.empty())
            _tutorialsQueue.pop_front();
    }
    _curRunningTutorial = nullptr;
    _stepsProcessor = nullptr;
}

Engine::Task<void> TutorialManagerBase::ProcessTutorial(std::shared_ptr<ITutorial> tutorial, std::string name)
{
    // The local pointer keeps the processor alive across the waits even when a stop empties the
    // member.
    auto processor = std::make_shared<TutorialStepsProcessor>(std::move(name));
    _stepsProcessor = processor;
    processor->Initialize(tutorial.get());
    while (!processor->IsComplete())
        co_await processor->Process();
}

void TutorialManagerBase::ReportFailure(const std::string& name, std::exception_ptr error)
{
    std::string what = "an unknown error";
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        what = e.what();
    }
    catch (...)
    {
    }
    // The step numbers are those of the script's step table, counted from 1; 0 is the building of the list.
    const int step = _stepsProcessor ? _stepsProcessor->CurrentStepIndex() + 1 : 0;
    Engine::Log::Error("[Tutorial] {} failed at step {}: {}; it is dropped and starts again next time",
                       name.empty() ? "A tutorial" : name, step, what);
    // Comes after the step number was read, since Complete sets the index back to 0.
    if (_stepsProcessor)
        _stepsProcessor->Complete();
    OnTutorialFailed();
}

void TutorialManagerBase::StopTutorials()
{
    ++_generation;
    _curRunningTutorial = nullptr;
    _tutorialsQueue.clear();
    if (auto processor = std::exchange(_stepsProcessor, nullptr))
        processor->Complete();
}

} // namespace Cindervault::Tutorial
