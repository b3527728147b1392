#include "game/player/saveload/SaveFileWriter.h"

#include "engine/async/Async.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Log.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>

namespace Cindervault::SaveLoadLogic
{

// The end of one write, shared between the worker that does it and the main thread that waits for it,
// either through the scheduler or, at quit, by blocking.
struct SaveFileWriter::Ticket
{
    void Finish(bool written, std::string error)
    {
        {
            std::lock_guard lock(_mutex);
            _finished = true;
            _written = written;
            _error = std::move(error);
        }
        _condition.notify_all();
    }

    bool IsFinished() const
    {
        std::lock_guard lock(_mutex);
        return _finished;
    }

    bool WaitUntil(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(_mutex);
        return _condition.wait_until(lock, deadline, [this] { return _finished; });
    }

    std::pair<bool, std::string> Outcome() const
    {
        std::lock_guard lock(_mutex);
        return {_written, _error};
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _condition;
    bool _finished = false;
    bool _written = false;
    std::string _error;
};

// Main thread only, like the queue it holds; the workers see nothing of it but what a job copies.
struct SaveFileWriter::State
{
    std::string FileName;
    Serializer Serialize;
    std::shared_ptr<const Engine::DataFolder> Folder;
    std::optional<SaveProcess> InFlight;
    std::optional<SaveProcess> Pending;
    std::shared_ptr<Ticket> Current;
    bool Running = false;
    // The flow that owns the writer; a flow whose id is no longer current leaves the state alone.
    std::uint64_t RunId = 0;
    std::uint64_t Written = 0;
    std::uint64_t Failed = 0;
    std::function<void()> OnWriteFailed;
};

namespace
{

// A flow torn down while suspended (its scheduler went) must not leave the writer marked as running, or no
// later request would start a new one.
struct RunningGuard
{
    std::shared_ptr<void> Keep;
    bool* Running;
    const std::uint64_t* CurrentId;
    std::uint64_t Id;
    ~RunningGuard()
    {
        if (*CurrentId == Id)
            *Running = false;
    }
};

} // namespace

SaveFileWriter::SaveFileWriter(std::string fileName, Serializer serializer)
    : _state(std::make_shared<State>())
{
    _state->FileName = std::move(fileName);
    _state->Serialize = std::move(serializer);
}

SaveFileWriter::~SaveFileWriter()
{
    // A flow still suspended on a write keeps the state alive; from now on it only finishes that write.
    ++_state->RunId;
}

void SaveFileWriter::SetDataFolder(const Engine::DataFolder& folder)
{
    _state->Folder = std::make_shared<const Engine::DataFolder>(folder);
}

void SaveFileWriter::Enqueue(SaveProcess process)
{
    State& state = *_state;
    if (!state.Folder || process.Path.empty() || !process.SaveData)
    {
        Engine::Log::Error("Save of {} dropped: no data folder, path or record", state.FileName);
        return;
    }
    // Anything still waiting is older than this snapshot and would be overwritten by it anyway.
    state.Pending = std::move(process);
    if (state.Running)
        return;
    state.Running = true;
    Engine::Forget(Run(_state, ++state.RunId));
}

bool SaveFileWriter::IsIdle() const
{
    return !_state->Running && !_state->Pending;
}

bool SaveFileWriter::IsWriting(const std::string& path) const
{
    const State& state = *_state;
    return (state.InFlight && state.InFlight->Path == path) || (state.Pending && state.Pending->Path == path);
}

Engine::Task<void> SaveFileWriter::WaitUntilIdle() const
{
    std::function<bool()> idle = [state = _state] { return !state->Running && !state->Pending; };
    auto wait = Engine::WaitUntil(std::move(idle));
    co_await wait;
}

std::uint64_t SaveFileWriter::WrittenCount() const
{
    return _state->Written;
}

std::uint64_t SaveFileWriter::FailedCount() const
{
    return _state->Failed;
}

std::function<void()> SaveFileWriter::MakeWriteJob(const State& state, std::shared_ptr<Ticket> ticket)
{
    return [folder = state.Folder, serialize = state.Serialize, process = *state.InFlight, ticket]
    {
        try
        {
            const auto bytes = serialize(*process.SaveData);
            if (folder->AtomicReplace(process.Path, bytes))
                ticket->Finish(true, {});
            else
                ticket->Finish(false, "the file could not be replaced");
        }
        catch (const std::exception& e)
        {
            ticket->Finish(false, e.what());
        }
        catch (...)
        {
            ticket->Finish(false, "unknown error");
        }
    };
}

void SaveFileWriter::Settle(State& state, bool written, const std::string& error)
{
    if (written)
        ++state.Written;
    else
    {
        ++state.Failed;
        Engine::Log::Error("Could not save {}: {}; the file keeps its previous contents", state.FileName,
                           error);
    }
    state.InFlight.reset();
    state.Current.reset();
    if (!written && state.OnWriteFailed)
        state.OnWriteFailed();
}

void SaveFileWriter::SetWriteFailedListener(std::function<void()> listener)
{
    _state->OnWriteFailed = std::move(listener);
}

Engine::Task<void> SaveFileWriter::Run(std::shared_ptr<State> state, std::uint64_t runId)
{
    RunningGuard guard{state, &state->Running, &state->RunId, runId};
    while (state->RunId == runId)
    {
        if (!state->InFlight)
        {
            if (!state->Pending)
                break;
            state->InFlight = std::move(state->Pending);
            state->Pending.reset();
            state->Current = std::make_shared<Ticket>();
            auto job = MakeWriteJob(*state, state->Current);
            co_await Engine::RunOnWorker(std::move(job));
        }
        else
        {
            // Taken over from a quit flush that ran out of time: the write is still on a worker.
            std::function<bool()> finished = [ticket = state->Current] { return ticket->IsFinished(); };
            auto wait = Engine::WaitUntil(std::move(finished));
            co_await wait;
        }
        if (state->RunId != runId)
            co_return;
        auto [written, error] = state->Current->Outcome();
        Settle(*state, written, error);
    }
}

bool SaveFileWriter::Flush(std::chrono::steady_clock::time_point deadline)
{
    State& state = *_state;
    if (state.InFlight && !state.Current->WaitUntil(deadline))
    {
        // The running flow still owns the write and goes on with the rest when the scheduler ticks again.
        Engine::Log::Warning("Save of {} still running at quit; the newest changes may not be written",
                             state.FileName);
        return false;
    }
    ++state.RunId;
    bool allWritten = true;
    if (state.InFlight)
    {
        auto [written, error] = state.Current->Outcome();
        Settle(state, written, error);
        allWritten = written;
    }
    if (state.Pending)
    {
        state.InFlight = std::move(state.Pending);
        state.Pending.reset();
        state.Current = std::make_shared<Ticket>();
        Engine::WorkerPool::Shared().Enqueue(MakeWriteJob(state, state.Current));
        if (!state.Current->WaitUntil(deadline))
        {
            Engine::Log::Warning("Save of {} did not finish in time at quit", state.FileName);
            Engine::Forget(Run(_state, ++state.RunId));
            return false;
        }
        auto [written, error] = state.Current->Outcome();
        Settle(state, written, error);
        allWritten = allWritten && written;
    }
    state.Running = false;
    return allWritten;
}

} // namespace Cindervault::SaveLoadLogic
