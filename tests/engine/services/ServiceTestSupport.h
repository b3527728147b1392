#pragma once

#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"
#include "support/LocalHttpServer.h"

#include <chrono>
#include <functional>
#include <thread>

namespace ServiceTests
{

using TestSupport::LocalHttpServer;

// A scheduler on its own virtual clock, installed as the current one for the fixture's life.
class VirtualLoop
{
public:
    explicit VirtualLoop(double step = 1.0 / 60.0) { Clock.SetVirtual(true, step); }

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
    void Seconds(double seconds)
    {
        const double end = Clock.Time() + seconds - 1e-9;
        while (Clock.Time() < end)
            Frame();
    }
    // Frames until the condition holds. Work on worker threads takes real time, so a frame with nothing
    // new to do waits a millisecond; the bound is generous and only ever reached by a failing test.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 20000)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (condition())
                return true;
            Frame();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return condition();
    }

    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Sched{Clock};
    Engine::Scheduler::Scope SchedulerScope{Sched};
};

} // namespace ServiceTests
