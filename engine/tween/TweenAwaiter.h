#pragma once

#include "engine/async/Cancellation.h"

#include <coroutine>
#include <memory>

namespace Engine
{

namespace Detail
{
class TweenCore;
}

// Suspends a flow until a tween ends, completed or killed. A tween that is already gone does not
// suspend. With a token, a cancel ends the wait with OperationCanceled and leaves the tween playing.
class TweenAwaiter
{
public:
    TweenAwaiter(std::weak_ptr<Detail::TweenCore> core, CancellationToken token)
        : _core(std::move(core)), _token(std::move(token))
    {
    }
    // Movable until awaited, so WhenAll/WhenAny can take it.
    TweenAwaiter(TweenAwaiter&& other) noexcept
        : _core(std::move(other._core)), _token(std::move(other._token))
    {
    }
    TweenAwaiter& operator=(const TweenAwaiter&) = delete;
    ~TweenAwaiter();

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

private:
    friend class Detail::TweenCore;
    void Resume();
    void Detach();
    void Unlink();

    std::weak_ptr<Detail::TweenCore> _core;
    CancellationToken _token;
    CancellationRegistration _registration;
    std::coroutine_handle<> _handle;
    bool _linked = false;
    bool _canceled = false;
};

} // namespace Engine
