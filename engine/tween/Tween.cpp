/*
 * Forwards each handle call to the core behind a weak pointer, locking it for the length of the
 * call and doing nothing, or returning false or 0, when the core is gone.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

namespace Engine
{

bool TweenHandle::IsActive() const
{
    auto core = _core.lock();
    return core && core->IsAlive();
}

bool TweenHandle::IsPlaying() const
{
    auto core = _core.lock();
    return core && core->IsAlive() && !core->Paused;
}

double TweenHandle::Elapsed() const
{
    auto core = _core.lock();
    return core ? core->Elapsed() : 0;
}

double TweenHandle::FullDuration() const
{
    auto core = _core.lock();
    return core ? core->FullDuration() : 0;
}

void TweenHandle::Kill(bool complete) const
{
    // No IsAlive check is needed, since the core ignores a second kill; the lock keeps it in
    // memory while callbacks run.
    if (auto core = _core.lock())
        core->Kill(complete);
}

void TweenHandle::Complete() const
{
    if (auto core = _core.lock())
        core->Complete();
}

void TweenHandle::Pause() const
{
    With([](Detail::TweenCore& core) { core.Paused = true; });
}

void TweenHandle::Play() const
{
    With([](Detail::TweenCore& core) { core.Paused = false; });
}

void Detail::WarnFromMismatch()
{
    Log::Warning("A tween's start value was given as a different kind of value");
}

} // namespace Engine
