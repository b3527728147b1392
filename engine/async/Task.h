#pragma once

#include <coroutine>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace Engine
{

template <typename T = void> class Task;

namespace Detail
{

// Hands control straight back to whoever awaited the finished task, without growing the stack.
struct TaskFinalAwaiter
{
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept
    {
        auto continuation = h.promise().Continuation;
        return continuation ? continuation : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

struct TaskPromiseBase
{
    std::coroutine_handle<> Continuation;
    std::exception_ptr Error;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { Error = std::current_exception(); }
};

template <typename T> struct TaskPromise : TaskPromiseBase
{
    std::variant<std::monostate, T> Value;

    Task<T> get_return_object() noexcept;
    template <typename U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { Value.template emplace<1>(std::forward<U>(value)); }
    T TakeResult()
    {
        if (Error)
            std::rethrow_exception(Error);
        return std::move(std::get<1>(Value));
    }
};

template <> struct TaskPromise<void> : TaskPromiseBase
{
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void TakeResult() const
    {
        if (Error)
            std::rethrow_exception(Error);
    }
};

} // namespace Detail

// A lazy coroutine: nothing runs until the task is awaited (or handed to Forget/WhenAll/WhenAny).
// One flow awaits it, once; for a result several flows wait on, use a TaskCompletionSource.
// The task owns its frame; destroying a suspended task destroys the whole chain below it, running
// the destructors of its locals, which is how waiting flows are torn down safely.
template <typename T> class [[nodiscard]] Task
{
public:
    using promise_type = Detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;
    using ValueType = T;

    Task() noexcept = default;
    explicit Task(Handle handle) noexcept : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const noexcept { return static_cast<bool>(_handle); }
    bool IsDone() const noexcept { return _handle && _handle.done(); }

    struct Awaiter
    {
        Handle Coroutine;

        bool await_ready() const noexcept { return !Coroutine || Coroutine.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
        {
            Coroutine.promise().Continuation = awaiting;
            return Coroutine;
        }
        T await_resume()
        {
            if (!Coroutine)
                throw std::logic_error("awaited an empty task");
            return Coroutine.promise().TakeResult();
        }
    };

    // A task's result can be taken once; awaiting it again yields a moved-from value.
    Awaiter operator co_await() const& noexcept { return Awaiter{_handle}; }
    Awaiter operator co_await() const&& noexcept { return Awaiter{_handle}; }

private:
    void Reset() noexcept
    {
        if (_handle)
            std::exchange(_handle, {}).destroy();
    }

    Handle _handle;
};

namespace Detail
{

template <typename T> Task<T> TaskPromise<T>::get_return_object() noexcept
{
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept
{
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

} // namespace Detail

} // namespace Engine
