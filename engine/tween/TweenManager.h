#pragma once

#include "engine/core/GameClock.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine
{

// Owns and plays every tween. Ticked once per frame on the main thread, after the scheduler.
// A tween's time counts from when it was made, like a Delay's: one made during a frame (after the
// clock moved) shows its start in that frame's Update and moves from the next one on.
class TweenManager
{
public:
    // Without a clock of its own the manager reads GameClock::Main()'s frame count.
    TweenManager() = default;
    explicit TweenManager(const GameClock& clock) : _clock(&clock) {}
    // Tweens still playing are dropped without callbacks, and flows awaiting them are not resumed
    // (they go with their scheduler).
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Drives a value from what the getter reads when the tween starts to `end`:
    //   tweens.To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f,
    //   0.3).SetEase(Ease::OutBack);
    // T follows from `end` when it is not given. In a flow, make the tween in one statement and
    // await it in the next: g++ 12 miscompiles a capturing lambda and co_await in one expression.
    template <Tweenable T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T end, double duration)
    {
        return Add(
            std::make_shared<Detail::ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }

    // Counts a plain number from `from` to `to`, handing each step to onValue (score and coin counters).
    template <Tweenable T>
    Tween Count(T from, T to, double duration, std::type_identity_t<std::function<void(T)>> onValue)
    {
        auto tween = std::make_shared<Detail::ValueTween<T>>(nullptr, std::move(onValue), to, duration);
        tween->SetFrom(from, false);
        return Add(tween);
    }

    // An empty sequence; fill it before the next Update.
    Sequence CreateSequence();

    void Update(double scaledDelta, double unscaledDelta);
    void Update(const GameClock& clock) { Update(clock.DeltaTime(), clock.UnscaledDeltaTime()); }

    // Kills every playing tween whose target is `target`; returns how many. Tweens inside sequences
    // are not looked at (kill their sequence).
    std::size_t KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens playing on their own (a sequence counts once, whatever it holds).
    std::size_t ActiveCount() const;

    static TweenManager& Current();
    static void SetCurrent(TweenManager* manager);

    class Scope
    {
    public:
        explicit Scope(TweenManager& manager);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager* _previous;
    };

private:
    Tween Add(std::shared_ptr<Detail::TweenCore> tween);
    void Compact();
    std::size_t KillWhere(const std::function<bool(const Detail::TweenCore&)>& matches, bool complete);

    std::uint64_t Frame() const { return (_clock ? *_clock : GameClock::Main()).FrameCount(); }

    const GameClock* _clock = nullptr;
    std::vector<std::shared_ptr<Detail::TweenCore>> _tweens;
    // The list is being walked (an update or a kill): entries are only flagged meanwhile.
    bool _updating = false;
};

} // namespace Engine
