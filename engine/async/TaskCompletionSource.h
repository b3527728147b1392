#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"

#include <algorithm>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine
{

// A result that a callback delivers later (a window closing, a purchase answering). Copies share
// one result. Any number of flows may await it; each gets its own copy of the value (so T must be
// copyable), and they resume at once, inside the call that completes the source, in the order they
// began waiting. Only the first completion counts. Main thread only.
template <typename T = void> class TaskCompletionSource
{
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    class Awaiter;

private:
    struct Pending
    {
    };
    struct State
    {
        // The exception stands for a failure or a cancellation.
        std::variant<Pending, Stored, std::exception_ptr> Result;
        bool Done = false;
        std::vector<Awaiter*> Waiters;
    };

public:
    class Awaiter
    {
    public:
        Awaiter(std::shared_ptr<State> state, CancellationToken token)
            : _state(std::move(state)), _token(std::move(token))
        {
        }
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() { Unlink(); }

        bool await_ready()
        {
            if (_state->Done)
                return true;
            _canceled = _token.IsCancellationRequested();
            return _canceled;
        }
        void await_suspend(std::coroutine_handle<> handle)
        {
            _handle = handle;
            _state->Waiters.push_back(this);
            _registration = _token.Register(
                [this]
                {
                    Unlink();
                    _canceled = true;
                    _handle.resume();
                });
        }
        T await_resume()
        {
            _registration.Reset();
            if (_canceled)
                throw OperationCanceled();
            if (auto* error = std::get_if<std::exception_ptr>(&_state->Result))
                std::rethrow_exception(*error);
            if constexpr (!std::is_void_v<T>)
                return std::get<Stored>(_state->Result);
        }

    private:
        friend class TaskCompletionSource;
        void Unlink() { std::erase(_state->Waiters, this); }

        std::shared_ptr<State> _state;
        CancellationToken _token;
        CancellationRegistration _registration;
        std::coroutine_handle<> _handle;
        bool _canceled = false;
    };

    TaskCompletionSource() : _state(std::make_shared<State>()) {}

    template <typename U = Stored>
    requires(!std::is_void_v<T>) bool TrySetResult(U&& value)
    {
        return Complete(Stored(std::forward<U>(value)));
    }
    bool TrySetResult() requires std::is_void_v<T> { return Complete(std::monostate{}); }
    bool TrySetException(std::exception_ptr error) { return Complete(std::move(error)); }
    bool TrySetCanceled() { return Complete(std::make_exception_ptr(OperationCanceled())); }

    bool IsCompleted() const { return _state->Done; }

    Awaiter operator co_await() const { return Awaiter(_state, {}); }
    // A cancelled token ends this one wait with OperationCanceled; the source itself stays pending.
    Awaiter Wait(CancellationToken token = {}) const { return Awaiter(_state, std::move(token)); }

    // For WhenAll/WhenAny, which take tasks.
    Task<T> AsTask(CancellationToken token = {}) const { return AwaitState(_state, std::move(token)); }

private:
    template <typename R> bool Complete(R&& result)
    {
        if (_state->Done)
            return false;
        _state->Result = std::forward<R>(result);
        _state->Done = true;
        // Keeps the state alive even if a resumed flow drops the last source.
        auto state = _state;
        while (!state->Waiters.empty())
        {
            Awaiter* waiter = state->Waiters.front();
            state->Waiters.erase(state->Waiters.begin());
            waiter->_handle.resume();
        }
        return true;
    }

    static Task<T> AwaitState(std::shared_ptr<State> state, CancellationToken token)
    {
        co_return co_await Awaiter(std::move(state), std::move(token));
    }

    std::shared_ptr<State> _state;
};

} // namespace Engine
