#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Scheduler.h"

#include <coroutine>
#include <functional>

namespace Engine
{

namespace Detail
{

// Common shape of the frame-tick waits: registered with the scheduler when the flow suspends,
// resumed by its Tick or, with OperationCanceled, at once by the token's Cancel.
class ScheduledWait : public WaitNode
{
public:
    ScheduledWait(Scheduler& scheduler, CancellationToken token)
        : _scheduler(&scheduler), _token(std::move(token))
    {
    }
    // Movable only until awaited (so it can be handed to WhenAll/WhenAny); once a flow waits on it,
    // the scheduler and the token point at it.
    ScheduledWait(ScheduledWait&& other) noexcept
        : _scheduler(other._scheduler), _token(std::move(other._token))
    {
    }
    ScheduledWait& operator=(const ScheduledWait&) = delete;
    ~ScheduledWait() override;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

protected:
    virtual bool ReadyNow() { return false; }
    virtual void OnSuspend() {}
    Scheduler& Owner() const { return *_scheduler; }

private:
    Scheduler* _scheduler;
    CancellationToken _token;
    CancellationRegistration _registration;
    bool _canceled = false;
};

class NextFrameWait final : public ScheduledWait
{
public:
    using ScheduledWait::ScheduledWait;
    bool IsReady() override { return true; }
};

class DelayWait final : public ScheduledWait
{
public:
    DelayWait(Scheduler& scheduler, double seconds, bool unscaled, CancellationToken token);
    bool IsReady() override;

protected:
    void OnSuspend() override;

private:
    double Now() const;
    double _seconds;
    bool _unscaled;
    double _deadline = 0;
};

class ConditionWait final : public ScheduledWait
{
public:
    ConditionWait(Scheduler& scheduler, std::function<bool()> condition, bool expected,
                  CancellationToken token)
        : ScheduledWait(scheduler, std::move(token)), _condition(std::move(condition)), _expected(expected)
    {
    }
    bool IsReady() override { return _condition() == _expected; }

protected:
    bool ReadyNow() override { return IsReady(); }

private:
    std::function<bool()> _condition;
    bool _expected;
};

} // namespace Detail

// Every wait below is cancellable through its token: a cancelled wait throws OperationCanceled
// into the flow (at once on Cancel, or without suspending when the token is already cancelled).

// Resumes in the scheduler's next Tick.
inline Detail::NextFrameWait NextFrame(CancellationToken token = {})
{
    return Detail::NextFrameWait(Scheduler::Current(), std::move(token));
}

// Waits the given seconds of scaled game time, counted from the moment the flow suspends; it ends
// in the first Tick at which that much time has passed (zero or less: the next Tick).
inline Detail::DelayWait Delay(double seconds, CancellationToken token = {})
{
    return Detail::DelayWait(Scheduler::Current(), seconds, false, std::move(token));
}

// As Delay, on unscaled time: unaffected by slow motion or a paused game.
inline Detail::DelayWait DelayUnscaled(double seconds, CancellationToken token = {})
{
    return Detail::DelayWait(Scheduler::Current(), seconds, true, std::move(token));
}

// Checked at once (no suspension when it already holds) and then once per Tick. A condition that
// throws ends the wait with that exception inside the waiting flow.
inline Detail::ConditionWait WaitUntil(std::function<bool()> condition, CancellationToken token = {})
{
    return Detail::ConditionWait(Scheduler::Current(), std::move(condition), true, std::move(token));
}

inline Detail::ConditionWait WaitWhile(std::function<bool()> condition, CancellationToken token = {})
{
    return Detail::ConditionWait(Scheduler::Current(), std::move(condition), false, std::move(token));
}

} // namespace Engine
