/*
 * Starts the headless game over an emptied data folder, puts a monster on the table, opens the
 * ultimate window and then times single frames. The spawning and the window's opening are
 * asynchronous flows, so they advance only while the frame loops run the application. When the
 * window reports its time is up, the damage step and the reopening run with the timer paused.
 */
#include "BenchSupport.h"

#include "engine/app/Application.h"
#include "engine/async/Scheduler.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/composition/GameBootstrap.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/UltimateWindowArgs.h"
#include "game/windows/ultimate/UltimateWindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

using namespace Engine;
using Cindervault::GlobalEnums::PlayerClassType;

namespace
{

// One frame of the game (input, flows, tweens, the scene, layout and the draw list on the null renderer)
// while the ultimate's mini-game of the class runs over a monster on the table; the window is opened again
// whenever its time runs out. Argument: the class (1 Base, 2 Knight, 3 Archer, 4 Wizard).
void BM_UltimateFrame(benchmark::State& state)
{
    const auto type = static_cast<PlayerClassType>(state.range(0));
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "cv_bench_ultimate";
    std::filesystem::remove_all(data);
    Application app(BenchSupport::HeadlessGameOptions("UltimateBench", data));
    if (!BenchSupport::StartOrSkip(state, app, std::chrono::seconds(10)))
        return;
    auto& container = app.GetContainer();
    auto& table = container.Resolve<Cindervault::GameLogic::DropZoneTableController>();
    auto& ui = container.Resolve<Cindervault::UI::UIManager>();
    bool spawned = false;
    // The table and the flag are passed as parameters, not captured: the lambda object dies with
    // this statement, while a coroutine's parameters live in its own frame and stay valid after a
    // suspension.
    Engine::Forget(
        [](Cindervault::GameLogic::DropZoneTableController& zone, bool& done) -> Engine::Task<void>
        {
            if (co_await zone.PrepareCardToSpawn(Cindervault::GlobalEnums::RoomCardType::RandomMonster, 90,
                                                 99, "card_back_threshold", 10))
                co_await zone.SpawnCard();
            // Set even when the preparation returns false, so it marks the end of the flow, not a
            // monster's presence.
            done = true;
        }(table, spawned));
    for (int i = 0; i < 600 && !spawned; ++i)
        app.RunFrame();
    auto open = [&]
    {
        Engine::Forget(ui.ShowWindow(Cindervault::GlobalEnums::WindowType::UltimateWindow,
                                     std::make_shared<Cindervault::UI::UltimateWindowArgs>(type)));
        for (int i = 0; i < 30; ++i)
            app.RunFrame();
    };
    open();
    // Fetched once and used for the whole loop, so it relies on the manager showing the same
    // window object at each reopening.
    auto* window = ui.GetWindow<Cindervault::UI::UltimateWindow>();
    if (!window || !window->IsShown())
    {
        state.SkipWithError("the ultimate window did not open");
        return;
    }
    for (auto _ : state)
    {
        app.RunFrame();
        if (window->IsTimeUp())
        {
            // Keeps 90 frames out of the timing, 60 after the damage and 30 in open().
            state.PauseTiming();
            window->ProceedUltimateDamage();
            for (int i = 0; i < 60; ++i)
                app.RunFrame();
            open();
            state.ResumeTiming();
        }
    }
    // The application is still in scope here, so it is shut down explicitly before its data folder
    // is removed.
    app.Shutdown();
    std::filesystem::remove_all(data);
}

} // namespace

BENCHMARK(BM_UltimateFrame)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);
