#include "HeadlessGame.h"

#include "engine/app/Application.h"
#include "engine/render/TextureRegistry.h"
#include "game/composition/GameBootstrap.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

using namespace Engine;

namespace
{

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// From the application's construction to its first frame and to the room shown (the start-up flow done:
// tables, player, UI, the loading screen's notices accepted at once and its quotes and level name skipped
// by taps, the room background, the screen faded out), headless with the null renderer, warm disk; frames
// run as fast as they come, so the fixed waits of the screen count in frames, not in their seconds.
// Argument 0 starts over a fresh data folder (a first start, with the privacy window), 1 over the folder the
// previous run left (a return).
void BM_StartUp(benchmark::State& state)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("cv_bench_startup_" + std::to_string(state.range(0)));
    std::filesystem::remove_all(data);
    double firstFrame = 0, roomShown = 0;
    for (auto _ : state)
    {
        if (state.range(0) == 0)
            std::filesystem::remove_all(data);
        const Clock::time_point launch = Clock::now();
        Application app(BenchSupport::HeadlessGameOptions("StartUpBench", data));
        if (!BenchSupport::StartGame(app))
        {
            state.SkipWithError("the game did not start");
            break;
        }
        firstFrame += MsSince(launch);
        const bool started = BenchSupport::RunUntilStartedUp(app, std::chrono::seconds(10));
        roomShown += MsSince(launch);
        if (!started)
            state.SkipWithError("the start-up flow did not end");
        state.PauseTiming();
        app.Shutdown();
        TextureRegistry::Main() = TextureRegistry{}; // the next run decodes its pictures afresh
        state.ResumeTiming();
    }
    state.counters["first_frame_ms"] = firstFrame / static_cast<double>(state.iterations());
    state.counters["room_shown_ms"] = roomShown / static_cast<double>(state.iterations());
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
