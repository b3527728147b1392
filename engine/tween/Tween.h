#pragma once

#include "engine/async/Cancellation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAwaiter.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine
{

// A cheap, copyable view of a tween or a sequence. It never keeps the tween alive: once the tween
// has ended every call is a no-op and IsActive() is false.
class TweenHandle
{
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Detail::TweenCore> core) : _core(std::move(core)) {}

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds played so far, delay included.
    double Elapsed() const;
    // Delay plus every loop (infinite for endless loops); 0 for a tween that is gone.
    double FullDuration() const;

    // Ends the tween now: OnKill runs and awaiting flows resume. With complete, a tween that has an
    // end first jumps there (OnUpdate, then OnComplete). An endless tween has no end and is only killed.
    void Kill(bool complete = false) const;
    // Jumps to the end and ends (OnUpdate, OnComplete, OnKill); an endless tween goes on playing.
    void Complete() const;
    void Pause() const;
    void Play() const;

    // Resumes the flow when the tween ends for any reason; see TweenAwaiter for cancellation.
    TweenAwaiter AwaitCompletion(CancellationToken token = {}) const
    {
        return TweenAwaiter(_core, std::move(token));
    }
    TweenAwaiter operator co_await() const { return TweenAwaiter(_core, {}); }

    const std::weak_ptr<Detail::TweenCore>& Core() const { return _core; }

protected:
    template <typename F> void With(F&& apply) const
    {
        if (auto core = _core.lock(); core && core->IsAlive())
            apply(*core);
    }

    std::weak_ptr<Detail::TweenCore> _core;
};

// The settings shared by tweens and sequences, chainable from either.
template <typename Self> class TweenOptions : public TweenHandle
{
public:
    using TweenHandle::TweenHandle;

    // A sequence plays each part with the part's own ease; an ease set on the sequence is not used.
    Self& SetEase(Ease ease)
    {
        With(
            [ease](Detail::TweenCore& core)
            {
                core.EaseType = ease;
                core.CustomEase = nullptr;
            });
        return Me();
    }
    Self& SetEase(EaseFunction ease)
    {
        With([&ease](Detail::TweenCore& core) { core.CustomEase = std::move(ease); });
        return Me();
    }
    // Only before the tween has begun; negative delays count as none.
    Self& SetDelay(double seconds)
    {
        With(
            [seconds](Detail::TweenCore& core)
            {
                if (!core.HasBegun())
                    core.Delay = seconds > 0 ? seconds : 0;
            });
        return Me();
    }
    // -1 (or any negative count) loops for ever; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        With(
            [loops, type](Detail::TweenCore& core)
            {
                core.Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
                core.Loop = type;
            });
        return Me();
    }
    // Unscaled tweens keep moving when the game is slowed or paused.
    Self& SetUpdate(bool unscaled)
    {
        With([unscaled](Detail::TweenCore& core) { core.Unscaled = unscaled; });
        return Me();
    }
    // For TweenManager::KillTarget.
    Self& SetTarget(const void* target)
    {
        With([target](Detail::TweenCore& core) { core.Target = target; });
        return Me();
    }
    // The tween dies, silently (no callback, no more setter calls), once the lifetime expires.
    Self& SetLink(std::weak_ptr<const void> lifetime)
    {
        With([&lifetime](Detail::TweenCore& core) { core.SetLink(std::move(lifetime)); });
        return Me();
    }
    Self& OnUpdate(std::function<void()> callback)
    {
        With([&callback](Detail::TweenCore& core) { core.OnUpdate = std::move(callback); });
        return Me();
    }
    Self& OnComplete(std::function<void()> callback)
    {
        With([&callback](Detail::TweenCore& core) { core.OnComplete = std::move(callback); });
        return Me();
    }
    Self& OnKill(std::function<void()> callback)
    {
        With([&callback](Detail::TweenCore& core) { core.OnKill = std::move(callback); });
        return Me();
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

namespace Detail
{

template <typename U, typename T> bool TrySetFrom(TweenCore& core, const T& value, bool applyNow)
{
    if (auto* tween = dynamic_cast<ValueTween<U>*>(&core))
    {
        tween->SetFrom(static_cast<U>(value), applyNow);
        return true;
    }
    return false;
}

void WarnFromMismatch();

} // namespace Detail

class Tween final : public TweenOptions<Tween>
{
public:
    using TweenOptions<Tween>::TweenOptions;

    // Plays from `value` instead of the value found when the tween starts; by default the value is
    // set at once, so nothing shows the old value for a frame.
    template <Tweenable T> Tween& From(const T& value, bool applyNow = true)
    {
        With(
            [&value, applyNow](Detail::TweenCore& core)
            {
                bool set;
                if constexpr (std::is_arithmetic_v<T>)
                    set = Detail::TrySetFrom<float>(core, value, applyNow) ||
                          Detail::TrySetFrom<double>(core, value, applyNow) ||
                          Detail::TrySetFrom<int>(core, value, applyNow);
                else
                    set = Detail::TrySetFrom<T>(core, value, applyNow);
                if (!set)
                    Detail::WarnFromMismatch();
            });
        return *this;
    }
};

} // namespace Engine
