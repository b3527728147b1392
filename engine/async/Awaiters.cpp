/*
 * Connects a suspended flow to both the scheduler and its cancellation token, whichever resumes it
 * first. Suspending registers the node with both, and await_resume then drops the token callback
 * and turns the recorded outcome into a return or an exception.
 */
#include "engine/async/Awaiters.h"

#include "engine/async/OperationCanceled.h"

#include <cmath>

namespace Engine::Detail
{
ScheduledWait::~ScheduledWait()
{
    if (_owner)
        _owner->RemoveWait(*this);
}

bool ScheduledWait::await_ready()
{
    if (_token.IsCancellationRequested())
    {
        _canceled = true;
        return true;
    }
    return ReadyNow();
}

void ScheduledWait::await_suspend(std::coroutine_handle<> handle)
{
    OnSuspend();
    // Must precede Register, since the callback resumes the handle that AddWait stores.
    _scheduler->AddWait(*this, handle);
    _registration = _token.Register(
        [this]
        {
            // Leaving the scheduler first keeps a later Tick from resuming the same handle again.
            if (_owner)
                _owner->RemoveWait(*this);
            _canceled = true;
            _handle.resume();
        });
}

void ScheduledWait::await_resume()
{
    _registration.Reset();
    if (_canceled)
        throw OperationCanceled();
    if (_error)
        std::rethrow_exception(_error);
}

// NaN becomes 0 because a NaN deadline would fail every comparison and the wait would never end.
DelayWait::DelayWait(Scheduler& scheduler, double seconds, bool unscaled, CancellationToken token)
    : ScheduledWait(scheduler, std::move(token)), _seconds(std::isnan(seconds) ? 0.0 : seconds),
      _unscaled(unscaled)
{
}

double DelayWait::Now() const
{
    const auto& clock = Owner().Clock();
    return _unscaled ? clock.UnscaledTime() : clock.Time();
}

void DelayWait::OnSuspend()
{
    _deadline = Now() + _seconds;
}

bool DelayWait::IsReady()
{
    return Now() + GameClock::Tolerance(_seconds) >= _deadline;
}

} // namespace Engine::Detail
