#pragma once

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/async/WorkerPool.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine
{

namespace Detail
{

template <typename R> struct WorkerResult
{
    std::optional<R> Value;
};
template <> struct WorkerResult<void>
{
};

template <typename R> struct WorkerState : WorkerResult<R>
{
    std::exception_ptr Error;
    // Main thread only: set when the flow suspends, cleared if its frame goes first.
    std::coroutine_handle<> Waiter;
};

template <typename R, typename F> class WorkerAwaiter
{
public:
    WorkerAwaiter(F& job, Scheduler& scheduler) : _job(job), _scheduler(scheduler) {}
    WorkerAwaiter(const WorkerAwaiter&) = delete;
    WorkerAwaiter& operator=(const WorkerAwaiter&) = delete;
    ~WorkerAwaiter()
    {
        if (_state)
            _state->Waiter = {};
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        _state = std::make_shared<WorkerState<R>>();
        _state->Waiter = waiter;
        WorkerPool::Shared().Enqueue(
            [state = _state, queue = _scheduler.Queue(), job = std::move(_job)]() mutable
            {
                try
                {
                    if constexpr (std::is_void_v<R>)
                        job();
                    else
                        state->Value.emplace(job());
                }
                catch (...)
                {
                    state->Error = std::current_exception();
                }
                queue->Post(
                    [state]
                    {
                        if (auto waiter = std::exchange(state->Waiter, {}))
                            waiter.resume();
                    });
            });
    }
    R await_resume()
    {
        if (_state->Error)
            std::rethrow_exception(_state->Error);
        if constexpr (!std::is_void_v<R>)
            return std::move(*_state->Value);
    }

private:
    F& _job;
    Scheduler& _scheduler;
    std::shared_ptr<WorkerState<R>> _state;
};

} // namespace Detail

// Runs job() on the shared worker pool and resumes the awaiting flow on the main thread, in the
// current scheduler's first Tick after the job ended; the job's exception is rethrown there. The job
// must not touch main-thread objects; anything it captures is destroyed on the worker thread.
template <typename F> Task<std::invoke_result_t<F&>> RunOnWorker(F job)
{
    using R = std::invoke_result_t<F&>;
    co_return co_await Detail::WorkerAwaiter<R, F>(job, Scheduler::Current());
}

} // namespace Engine
