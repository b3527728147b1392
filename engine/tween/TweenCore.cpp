/*
 * Turns a position in seconds into a loop and a time within it, and carries a tween from its first
 * update to its death. Advance, for a tween on its own, and NestedGoto, for one in a sequence,
 * both set _elapsed and call Goto, which runs Startup once, then Render, then OnUpdate. At the end
 * both fire OnComplete, but Advance then calls Die while NestedGoto leaves the tween alive to be
 * played again. Callbacks may kill the tween, so _dead is checked again after they run.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenAwaiter.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Engine::Detail
{

double TweenCore::FullDuration() const
{
    if (Loops < 0)
        return std::numeric_limits<double>::infinity();
    return Delay + Duration() * std::max(Loops, 1);
}

void TweenCore::SetLink(std::weak_ptr<const void> link)
{
    _link = std::move(link);
    // An empty weak pointer also counts as expired, so this flag tells an unlinked tween from one
    // whose owner is gone.
    _linked = true;
}

float TweenCore::Eased(float t) const
{
    return CustomEase ? CustomEase(t) : Evaluate(EaseType, t);
}

void TweenCore::Invoke(const std::function<void()>& callback, std::string_view what)
{
    if (!callback)
        return;
    try
    {
        callback();
    }
    catch (const std::exception& e)
    {
        Log::Error("Tween {} failed: {}", what, e.what());
    }
    catch (...)
    {
        Log::Error("Tween {} failed: unknown exception", what);
    }
}

bool TweenCore::Goto(double position)
{
    if (!GameClock::HasElapsed(position, Delay))
    {
        // A sequence playing backwards may bring a begun tween back before its delay: show its start.
        if (!_started)
            return false;
        position = Delay;
    }
    if (!_started)
    {
        // Set before Startup, so a start that throws is not tried again; the tween still goes on
        // to Render.
        _started = true;
        try
        {
            Startup();
        }
        catch (const std::exception& e)
        {
            Log::Error("Tween start failed: {}", e.what());
        }
    }

    const double length = Duration();
    const double played = std::max(position - Delay, 0.0);
    const int loops = std::max(Loops, 1);
    const bool endless = Loops < 0;
    const bool atEnd = !endless && GameClock::HasElapsed(position, Delay + length * loops);

    int loop;
    double local;
    if (atEnd)
    {
        // The end belongs to the last loop: with Delay 0.5, length 2 and 3 loops, position 6.5
        // gives loop 2 at local 2, where the division would give loop 3 at 0.
        loop = loops - 1;
        local = length;
    }
    else
    {
        // With the same settings, position 5 has played 4.5 seconds, which is loop 2 at local 0.5.
        // The cap keeps the cast within int, and a zero length skips the division.
        loop = length > 0 ? static_cast<int>(std::min(std::floor(played / length), 2.0e9)) : 0;
        local = played - loop * length;
    }
    const bool backwards = Loop == LoopType::Yoyo && loop % 2 == 1;
    try
    {
        Render(local, backwards, loop);
    }
    catch (const std::exception& e)
    {
        Log::Error("Tween update failed: {}", e.what());
    }
    if (!_dead)
        Invoke(OnUpdate, "update");
    return atEnd;
}

void TweenCore::Advance(double delta, std::uint64_t frame)
{
    if (_dead || Paused)
        return;
    if (LinkExpired())
    {
        SilentKill();
        return;
    }
    const bool madeThisFrame = _fresh && BornFrame == frame;
    _fresh = false;
    if (!madeThisFrame && std::isfinite(delta) && delta > 0)
        _elapsed += delta;
    if (Goto(_elapsed) && !_dead)
    {
        _reachedEnd = true;
        Invoke(OnComplete, "completion");
        // Does nothing if OnComplete already killed the tween, so OnKill runs once.
        Die(false);
    }
}

void TweenCore::NestedGoto(double position)
{
    if (_dead)
        return;
    if (LinkExpired())
    {
        SilentKill();
        return;
    }
    _elapsed = position;
    const bool atEnd = Goto(position);
    if (atEnd && !_reachedEnd && !_dead)
    {
        _reachedEnd = true;
        Invoke(OnComplete, "completion");
        // The child stays alive for further passes, so flows awaiting it are resumed here without
        // waiting for Die.
        ResumeAwaiters();
    }
    else if (!atEnd)
    {
        _reachedEnd = false;
    }
}

void TweenCore::Rewind()
{
    _reachedEnd = false;
    if (_started && !_dead)
        Goto(Delay);
}

void TweenCore::Kill(bool complete)
{
    if (_dead)
        return;
    if (_parent)
    {
        Log::Warning("A tween inside a sequence is driven by the sequence; kill the sequence instead");
        return;
    }
    if (LinkExpired())
    {
        SilentKill();
        return;
    }
    // _reachedEnd is already set while OnComplete runs, so a Kill(true) from inside it does not
    // complete the tween twice.
    if (complete && Loops >= 0 && !_reachedEnd)
    {
        _elapsed = FullDuration();
        Goto(_elapsed);
        if (_dead)
            return;
        _reachedEnd = true;
        Invoke(OnComplete, "completion");
    }
    Die(false);
}

void TweenCore::Complete()
{
    // An endless tween has no end to jump to; it goes on playing.
    if (Loops >= 0)
        Kill(true);
}

void TweenCore::SilentKill()
{
    Die(true);
}

void TweenCore::Die(bool silent)
{
    if (_dead)
        return;
    // Set before OnKill and the awaiting flows run, so a kill coming from one of them returns at
    // once.
    _dead = true;
    if (!silent)
        Invoke(OnKill, "kill");
    OnUpdate = nullptr;
    OnComplete = nullptr;
    OnKill = nullptr;
    OnDeath();
    ResumeAwaiters();
}

void TweenCore::Abandon()
{
    _dead = true;
    for (auto* awaiter : _awaiters)
        awaiter->Detach();
    _awaiters.clear();
    OnUpdate = nullptr;
    OnComplete = nullptr;
    OnKill = nullptr;
}

void TweenCore::AddAwaiter(TweenAwaiter& awaiter)
{
    _awaiters.push_back(&awaiter);
}

void TweenCore::RemoveAwaiter(TweenAwaiter& awaiter)
{
    std::erase(_awaiters, &awaiter);
}

void TweenCore::ResumeAwaiters()
{
    // A resumed flow may start waiting on another tween or drop this one; take them one by one.
    while (!_awaiters.empty())
    {
        TweenAwaiter* awaiter = _awaiters.front();
        _awaiters.erase(_awaiters.begin());
        awaiter->Resume();
    }
}

} // namespace Engine::Detail
