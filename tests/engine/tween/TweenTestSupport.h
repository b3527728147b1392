#pragma once

#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A clock, a manager and a scheduler of the test's own; time moves only through Step, one frame
// at a time as in the application (the clock moves, then the tweens).
class TweenTest : public ::testing::Test
{
protected:
    // Quarter seconds add up exactly, so expected values can be written as plain numbers.
    static constexpr double Dt = 0.25;

    void Step(int frames = 1, double scaled = Dt, double unscaled = Dt)
    {
        for (int i = 0; i < frames; ++i)
        {
            Clock.Advance(0);
            Tweens.Update(scaled, unscaled);
        }
    }

    Engine::Tween Linear(float& value, float end, double duration)
    {
        return Tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Engine::Ease::Linear);
    }

    // Declared first so it outlives every callback and flow that writes to it.
    std::vector<std::string> Trace;
    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Sched;
    Engine::Scheduler::Scope SchedulerScope{Sched};
    Engine::TweenManager Tweens;
    Engine::TweenManager::Scope TweenScope{Tweens};
};
