/*
 * Links a suspended flow to a tween: the core holds a raw pointer to the awaiter and calls Resume
 * when the tween ends, while the token's callback resumes the flow on a cancel.
 */
#include "engine/tween/TweenAwaiter.h"

#include "engine/async/OperationCanceled.h"
#include "engine/tween/TweenCore.h"

namespace Engine
{

TweenAwaiter::~TweenAwaiter()
{
    Unlink();
}

bool TweenAwaiter::await_ready()
{
    if (_token.IsCancellationRequested())
    {
        _canceled = true;
        return true;
    }
    auto core = _core.lock();
    return !core || !core->IsAlive();
}

void TweenAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    _handle = handle;
    _core.lock()->AddAwaiter(*this);
    _linked = true;
    _registration = _token.Register(
        [this]
        {
            // Unlinking first keeps the tween's later end from resuming the flow a second time.
            Unlink();
            _canceled = true;
            _handle.resume();
        });
}

void TweenAwaiter::await_resume()
{
    _registration.Reset();
    if (_canceled)
        throw OperationCanceled();
}

void TweenAwaiter::Resume()
{
    _linked = false;
    // The resumed flow may destroy this awaiter, so nothing is touched afterwards.
    _handle.resume();
}

void TweenAwaiter::Detach()
{
    _linked = false;
    _registration.Reset();
}

void TweenAwaiter::Unlink()
{
    if (!_linked)
        return;
    _linked = false;
    if (auto core = _core.lock())
        core->RemoveAwaiter(*this);
}

} // namespace Engine
