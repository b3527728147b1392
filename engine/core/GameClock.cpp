/*
 * Turns each frame's real or fixed delta into capped unscaled time and scaled time, and keeps the
 * pointer behind Main, which falls back to a built-in clock when none is set.
 */
#include "engine/core/GameClock.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

GameClock*& CurrentClock()
{
    static GameClock* current = nullptr;
    return current;
}

} // namespace

void GameClock::Advance(double realDelta)
{
    double delta = _virtual ? _step : realDelta;
    if (!std::isfinite(delta) || delta < 0)
        delta = 0;
    // The cap comes before scaling: a 2 s stall with a 0.25 cap and scale 2 adds 0.25 s unscaled
    // and 0.5 s scaled.
    delta = std::min(delta, _maxDelta);

    _unscaledDeltaTime = delta;
    _deltaTime = delta * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    ++_frameCount;
}

void GameClock::AdvanceFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        Advance(_step);
}

void GameClock::SetVirtual(bool isVirtual, double step)
{
    _virtual = isVirtual;
    if (std::isfinite(step) && step > 0)
        _step = step;
    // Raises the cap if needed, so that Advance does not cut a long step short.
    _maxDelta = std::max(_maxDelta, _step);
}

void GameClock::SetTimeScale(double scale)
{
    if (std::isfinite(scale) && scale >= 0)
        _timeScale = scale;
}

void GameClock::SetMaxDelta(double maxDelta)
{
    if (std::isfinite(maxDelta) && maxDelta > 0)
        _maxDelta = maxDelta;
}

GameClock& GameClock::Main()
{
    static GameClock fallback;
    GameClock* current = CurrentClock();
    return current ? *current : fallback;
}

void GameClock::SetMain(GameClock* clock)
{
    CurrentClock() = clock;
}

// Scopes may nest, but must end in reverse order, since each restores what it found.
GameClock::Scope::Scope(GameClock& clock) : _previous(CurrentClock())
{
    CurrentClock() = &clock;
}

GameClock::Scope::~Scope()
{
    CurrentClock() = _previous;
}

} // namespace Engine
