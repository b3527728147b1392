#pragma once

#include "engine/async/Task.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace Engine
{

namespace Detail
{

struct JoinCounter
{
    // One more than the children still running, held by the joining flow until it has started them all.
    std::size_t Remaining = 1;
    std::coroutine_handle<> Waiter;
};

// Runs one child of a join; owned by the joining flow's frame, so tearing that frame down tears the
// children down with it.
class JoinChild
{
public:
    struct promise_type
    {
        JoinCounter* Counter = nullptr;

        JoinChild get_return_object() noexcept
        {
            return JoinChild(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        auto final_suspend() const noexcept
        {
            struct LastOneWakes
            {
                bool await_ready() const noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) const noexcept
                {
                    auto* counter = h.promise().Counter;
                    if (--counter->Remaining == 0)
                        return counter->Waiter;
                    return std::noop_coroutine();
                }
                void await_resume() const noexcept {}
            };
            return LastOneWakes{};
        }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept {}
    };

    explicit JoinChild(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    JoinChild(JoinChild&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    JoinChild& operator=(JoinChild&&) = delete;
    ~JoinChild()
    {
        if (_handle)
            _handle.destroy();
    }

    void Start(JoinCounter& counter)
    {
        _handle.promise().Counter = &counter;
        ++counter.Remaining;
        _handle.resume();
    }

private:
    std::coroutine_handle<promise_type> _handle;
};

template <typename T> JoinChild RunJoinChild(Task<T> task, std::optional<T>& slot, std::exception_ptr& error)
{
    try
    {
        slot.emplace(co_await task);
    }
    catch (...)
    {
        error = std::current_exception();
    }
}

inline JoinChild RunJoinChild(Task<void> task, std::exception_ptr& error)
{
    try
    {
        co_await task;
    }
    catch (...)
    {
        error = std::current_exception();
    }
}

struct JoinAwaiter
{
    JoinCounter& Counter;
    std::vector<JoinChild>& Children;

    bool await_ready() const noexcept { return Children.empty(); }
    bool await_suspend(std::coroutine_handle<> waiter)
    {
        Counter.Waiter = waiter;
        for (auto& child : Children)
            child.Start(Counter);
        return --Counter.Remaining != 0;
    }
    void await_resume() const noexcept {}
};

inline void RethrowFirst(const std::vector<std::exception_ptr>& errors)
{
    for (const auto& error : errors)
        if (error)
            std::rethrow_exception(error);
}

} // namespace Detail

// Starts every task, in order, and ends when all of them have ended. A failing task does not stop
// the others: once all are over, the first failure in argument order is rethrown.
inline Task<void> WhenAll(std::vector<Task<void>> tasks)
{
    std::vector<std::exception_ptr> errors(tasks.size());
    std::vector<Detail::JoinChild> children;
    children.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i)
        children.push_back(Detail::RunJoinChild(std::move(tasks[i]), errors[i]));
    Detail::JoinCounter counter;
    co_await Detail::JoinAwaiter{counter, children};
    Detail::RethrowFirst(errors);
}

// As above, with the results in the tasks' order.
template <typename T> Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    std::vector<std::exception_ptr> errors(tasks.size());
    std::vector<std::optional<T>> slots(tasks.size());
    std::vector<Detail::JoinChild> children;
    children.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i)
        children.push_back(Detail::RunJoinChild(std::move(tasks[i]), slots[i], errors[i]));
    Detail::JoinCounter counter;
    co_await Detail::JoinAwaiter{counter, children};
    Detail::RethrowFirst(errors);
    std::vector<T> results;
    results.reserve(slots.size());
    for (auto& slot : slots)
        results.push_back(std::move(*slot));
    co_return results;
}

namespace Detail
{

// Lets the lists of tasks also take plain awaitables (Delay, NextFrame...), which are moved in
// before anything awaits them.
template <typename A> Task<void> ToVoidTask(A awaitable)
{
    co_await awaitable;
}
inline Task<void> ToVoidTask(Task<void> task)
{
    return task;
}

} // namespace Detail

// Tasks of any result types, or awaitables such as Delay; the results are not kept.
template <typename... As>
requires(sizeof...(As) > 0) Task<void> WhenAll(As... awaitables)
{
    std::vector<Task<void>> all;
    all.reserve(sizeof...(As));
    (all.push_back(Detail::ToVoidTask(std::move(awaitables))), ...);
    return WhenAll(std::move(all));
}

} // namespace Engine
