#pragma once

#include "engine/tween/Ease.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine
{

enum class LoopType
{
    // Every loop plays from the start value again.
    Restart,
    // Every other loop plays backwards.
    Yoyo,
};

class TweenManager;
class TweenAwaiter;

namespace Detail
{

class SequenceCore;

// The shared body of a value tween and a sequence: timing, loops, callbacks and death. Positions
// are seconds since the tween began, its delay included. Owned by the manager (or by the
// sequence it was put in); handles only watch it.
class TweenCore
{
public:
    virtual ~TweenCore() = default;

    // One loop, without the delay.
    virtual double Duration() const = 0;
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

    // A frame's worth of time for a tween that plays on its own; `frame` is the clock's frame count.
    void Advance(double delta, std::uint64_t frame);
    // Where a sequence puts a tween it owns; reports the end once per pass.
    void NestedGoto(double position);

    void Kill(bool complete);
    void Complete();
    // Death when the linked owner is gone: nothing that could reach it is called any more.
    void SilentKill();
    // Death of the manager: nothing is called and no awaiting flow is resumed.
    virtual void Abandon();

    bool IsAlive() const { return !_dead; }
    bool IsNested() const { return _parent != nullptr; }
    bool HasBegun() const { return !_fresh || _started || _elapsed > 0; }
    bool LinkExpired() const { return _linked && _link.expired(); }

    // Settings.
    double Delay = 0;
    int Loops = 1;
    LoopType Loop = LoopType::Restart;
    bool Unscaled = false;
    bool Paused = false;
    const void* Target = nullptr;
    Ease EaseType = DefaultEase;
    EaseFunction CustomEase;
    std::function<void()> OnUpdate, OnComplete, OnKill;
    void SetLink(std::weak_ptr<const void> link);

    double Elapsed() const { return _elapsed; }
    // The clock's frame count when the tween was made.
    std::uint64_t BornFrame = 0;

    void AddAwaiter(TweenAwaiter& awaiter);
    void RemoveAwaiter(TweenAwaiter& awaiter);

protected:
    friend class SequenceCore;

    // Called once, when the tween first plays (after its delay): start values are read here.
    virtual void Startup() {}
    // Shows the tween at `local` seconds into loop `loop`; backwards for the odd loops of a yoyo.
    virtual void Render(double local, bool backwards, int loop) = 0;
    // Back to the start of the first loop, for a sequence that restarts.
    virtual void Rewind();
    virtual void OnDeath() {}

    float Eased(float t) const;
    void Invoke(const std::function<void()>& callback, std::string_view what);

private:
    // True when the position is at or past the end.
    bool Goto(double position);
    void Die(bool silent);
    void ResumeAwaiters();

    double _elapsed = 0;
    // Not yet updated. A tween made during a frame (after the clock moved) gets none of that frame's
    // time, which passed before it existed; so its time counts from when it was made, like a Delay's.
    bool _fresh = true;
    bool _started = false;
    bool _reachedEnd = false;
    bool _dead = false;
    bool _linked = false;
    std::weak_ptr<const void> _link;
    SequenceCore* _parent = nullptr;
    std::vector<TweenAwaiter*> _awaiters;
};

} // namespace Detail

} // namespace Engine
