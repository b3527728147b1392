#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine
{

// The game's one clock: scaled time drives gameplay, unscaled time drives what must keep moving
// while the game is slowed or paused (menus, transitions). Main thread only.
class GameClock
{
public:
    static constexpr double DefaultStep = 1.0 / 60.0;
    // A long stall (debugger, app in background) must not arrive as one huge step that
    // teleports every animation and expires every timer at once.
    static constexpr double DefaultMaxDelta = 0.25;

    GameClock() = default;

    // One frame. In virtual mode realDelta is ignored and the fixed step is used instead,
    // so headless runs and tests do not depend on the machine's speed.
    void Advance(double realDelta);
    // Several virtual frames at once; a test helper for "let n seconds of game time pass".
    void AdvanceFrames(int frames);

    void SetVirtual(bool isVirtual, double step = DefaultStep);
    bool IsVirtual() const { return _virtual; }
    double Step() const { return _step; }

    // Negative or non-finite scales are refused and leave the scale as it was.
    void SetTimeScale(double scale);
    double TimeScale() const { return _timeScale; }

    void SetMaxDelta(double maxDelta);
    double MaxDelta() const { return _maxDelta; }

    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    double DeltaTime() const { return _deltaTime; }
    double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    std::uint64_t FrameCount() const { return _frameCount; }

    // Whether a wait or an animation of `duration` seconds is over after `elapsed`. Durations are often
    // float constants (0.1f is 0.100000001...) and fixed frame steps do not add up exactly (six steps of
    // 1/60 fall short of 0.1), so a duration counts as reached within a float's rounding of it: a 0.1 s
    // wait ends on the sixth frame at 60 fps, never the seventh, and never a frame early either.
    static bool HasElapsed(double elapsed, double duration)
    {
        return elapsed + Tolerance(duration) >= duration;
    }
    static double Tolerance(double duration)
    {
        return 1e-9 + std::abs(duration) * std::numeric_limits<float>::epsilon();
    }

    // The process-wide clock read by the scheduler and the tweens. Tests put their own in place
    // with a Scope, which restores the previous one when it goes.
    static GameClock& Main();
    static void SetMain(GameClock* clock);

    class Scope
    {
    public:
        explicit Scope(GameClock& clock);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        GameClock* _previous;
    };

private:
    bool _virtual = false;
    double _step = DefaultStep;
    double _maxDelta = DefaultMaxDelta;
    double _timeScale = 1.0;
    double _time = 0;
    double _unscaledTime = 0;
    double _deltaTime = 0;
    double _unscaledDeltaTime = 0;
    std::uint64_t _frameCount = 0;
};

} // namespace Engine
