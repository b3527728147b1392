#pragma once

#include "engine/async/Task.h"
#include "engine/core/GameClock.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine
{

class Scheduler;

namespace Detail
{

// One suspended flow waiting for the scheduler's frame tick. The node lives inside the flow's
// frame (it is the awaiter), so it unlinks itself when the frame goes.
class WaitNode
{
public:
    virtual ~WaitNode() = default;
    // Asked once per tick; a throw ends the wait and is rethrown inside the waiting flow.
    virtual bool IsReady() = 0;

protected:
    friend class Engine::Scheduler;
    std::coroutine_handle<> _handle;
    std::exception_ptr _error;
    Scheduler* _owner = nullptr;
    std::size_t _slot = 0;
};

// Work handed to the main thread from any thread; shared with the workers so that a job finishing
// after the scheduler is gone posts into a closed queue instead of freed memory.
class PostQueue
{
public:
    // False when the queue is closed and the work was dropped.
    bool Post(std::function<void()> work);
    std::vector<std::function<void()>> TakeAll();
    void Close();

private:
    std::mutex _mutex;
    bool _closed = false;
    std::vector<std::function<void()>> _work;
};

struct RootPromise;

} // namespace Detail

// Resumes the main thread's waiting flows once per frame and owns the flows that nobody awaits
// (Forget). Destroying it destroys every flow still waiting, without resuming any of them.
class Scheduler
{
public:
    // Without a clock of its own the scheduler reads GameClock::Main() whenever it needs the time.
    Scheduler() = default;
    explicit Scheduler(GameClock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the work posted since the last tick, then resumes, in the order they began waiting,
    // the flows whose wait is over. Waits begun during the tick are looked at in the next one.
    void Tick();

    // Thread-safe: the work runs on the main thread in the next Tick. Its exceptions are logged.
    void Post(std::function<void()> work);

    // Starts a flow nobody awaits; it runs at once up to its first wait. Its exception is logged
    // (a cancellation is not an error and stays quiet). Main thread only, like everything here but Post.
    template <typename T> void Start(Task<T> task);

    GameClock& Clock() const { return _clock ? *_clock : GameClock::Main(); }
    std::size_t WaitingCount() const;
    std::size_t FlowCount() const { return _roots.size(); }
    std::uint64_t TickCount() const { return _tickCount; }

    // The scheduler the free awaiters (NextFrame, Delay...) and Forget use.
    static Scheduler& Current();
    static void SetCurrent(Scheduler* scheduler);

    class Scope
    {
    public:
        explicit Scope(Scheduler& scheduler);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Scheduler* _previous;
    };

    // Used by the awaiters.
    void AddWait(Detail::WaitNode& node, std::coroutine_handle<> handle);
    void RemoveWait(Detail::WaitNode& node);
    const std::shared_ptr<Detail::PostQueue>& Queue() const { return _queue; }

private:
    friend struct Detail::RootPromise;
    void Adopt(std::coroutine_handle<Detail::RootPromise> root);
    void Release(std::list<std::coroutine_handle<>>::iterator root);

    GameClock* _clock = nullptr;
    std::shared_ptr<Detail::PostQueue> _queue = std::make_shared<Detail::PostQueue>();
    std::vector<Detail::WaitNode*> _waits;
    std::size_t _freeSlots = 0;
    std::list<std::coroutine_handle<>> _roots;
    std::uint64_t _tickCount = 0;
    bool _ticking = false;
    bool _closing = false;
};

namespace Detail
{

class RootFlow
{
public:
    using promise_type = RootPromise;
    explicit RootFlow(std::coroutine_handle<RootPromise> handle) : Handle(handle) {}
    std::coroutine_handle<RootPromise> Handle;
};

struct RootPromise
{
    Scheduler* Owner = nullptr;
    std::list<std::coroutine_handle<>>::iterator Entry;

    RootFlow get_return_object() noexcept
    {
        return RootFlow(std::coroutine_handle<RootPromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    auto final_suspend() const noexcept
    {
        struct Finisher
        {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<RootPromise> h) const noexcept
            {
                auto& promise = h.promise();
                if (promise.Owner)
                    promise.Owner->Release(promise.Entry);
                h.destroy();
            }
            void await_resume() const noexcept {}
        };
        return Finisher{};
    }
    void return_void() const noexcept {}
    void unhandled_exception() const noexcept {}
};

void ReportFlowFailure(std::exception_ptr error);

template <typename T> RootFlow RunRoot(Task<T> task)
{
    try
    {
        co_await task;
    }
    catch (...)
    {
        ReportFlowFailure(std::current_exception());
    }
}

} // namespace Detail

template <typename T> void Scheduler::Start(Task<T> task)
{
    if (_closing || !task.IsValid())
        return;
    Adopt(Detail::RunRoot(std::move(task)).Handle);
}

// Starts a flow on the current scheduler that nobody awaits.
template <typename T> void Forget(Task<T> task)
{
    Scheduler::Current().Start(std::move(task));
}

} // namespace Engine
