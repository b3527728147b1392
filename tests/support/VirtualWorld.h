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

#include <memory>

namespace TestSupport
{

// What every rig of scene objects stands on: a virtual clock in 1/64 s steps (so times like 0.25 s land on a
// frame) with its scheduler and tweens, a signal bus, an asset catalogue, a container holding the bus and the
// catalogue, a scene, measured fake fonts, and the frame loop over them. A rig's fixture derives from it and
// keeps the member names, so tests read Clock, Bus, Scene and Frame() the same everywhere.
class VirtualWorld : public ::testing::Test
{
public:
    static constexpr double Step = 1.0 / 64;

    VirtualWorld()
    {
        Clock.SetVirtual(true, Step);
        Engine::Text::SetDefaultFontProvider(&Fonts);
        Container.BindInstance(Bus);
        Container.BindInstance(Catalog);
    }
    ~VirtualWorld() override
    {
        Scene.Clear();
        Engine::Text::SetDefaultFontProvider(nullptr);
    }
    VirtualWorld(const VirtualWorld&) = delete;
    VirtualWorld& operator=(const VirtualWorld&) = delete;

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
    // Runs a flow to its end and gives its result.
    template <typename T> T Run(Engine::Task<T> task) { return Loop.Run(std::move(task)); }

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

} // namespace TestSupport
