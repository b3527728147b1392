#pragma once

#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"

#include <gtest/gtest.h>

// A scheduler on its own virtual clock, installed as the current one for the test's length.
class AsyncTest : public ::testing::Test
{
protected:
    AsyncTest() { Clock.SetVirtual(true); }

    void Frame()
    {
        Clock.Advance(0);
        Sched.Tick();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Sched{Clock};
    Engine::Scheduler::Scope SchedulerScope{Sched};
};
