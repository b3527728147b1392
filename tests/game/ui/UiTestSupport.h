#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/FakeFontProvider.h"
#include "engine/ui/Text.h"
#include "support/FrameLoop.h"

#include <gtest/gtest.h>

namespace UiTests
{

// A whole frame as the application runs it, on virtual time: the clock moves, waiting flows resume, tweens
// play, components update. 1/64 s steps add up exactly, so times like 0.25 s land on a frame.
class UiFixture : public ::testing::Test
{
protected:
    static constexpr double Step = 1.0 / 64;

    UiFixture()
    {
        Clock.SetVirtual(true, Step);
        Engine::Text::SetDefaultFontProvider(&Fonts);
        Container.BindInstance(Bus);
        Container.BindInstance(Catalog);
    }
    ~UiFixture() override
    {
        Scene.Clear();
        Engine::Text::SetDefaultFontProvider(nullptr);
    }

    void Frame() { Loop.Frame(); }
    void Frames(int count) { Loop.Frames(count); }
    void RunFor(double seconds) { Loop.RunFor(seconds); }
    // Until the game clock reads at least `time` seconds since the test began.
    void RunUntil(double time) { Loop.RunUntil(time); }

    // Runs a flow the way game code does and reports whether it has finished.
    template <typename T> std::shared_ptr<bool> Start(Engine::Task<T> task)
    {
        return Loop.Start(std::move(task));
    }

    TestSupport::FakeFontProvider Fonts;
    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Sched{Clock};
    Engine::Scheduler::Scope SchedulerScope{Sched};
    Engine::TweenManager Tweens{Clock};
    Engine::TweenManager::Scope TweenScope{Tweens};
    Engine::SignalBus Bus;
    Engine::AssetCatalog Catalog;
    Engine::Container Container;
    Engine::Scene Scene;
    TestSupport::FrameLoop Loop = TestSupport::FrameLoop::Of(Clock, Sched, &Tweens, &Scene);
};

} // namespace UiTests
