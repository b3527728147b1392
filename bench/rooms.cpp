// A room change in the running game: the fades out, the next room's background and arrows, the fades in,
// one frame after another on the null renderer, as the player's tap on an arrow starts it.
#include "BenchSupport.h"

#include "engine/async/Scheduler.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace
{

using namespace Cindervault;

// Level 1's entrance and its first room, both passed: a change between them shows no content, only the
// ways out, so every frame is the rooms' own work.
void BM_RoomChangeFrames(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "cv_bench_rooms";
    std::filesystem::remove_all(folder);
    Engine::Application app(BenchSupport::HeadlessGameOptions("Cindervault", folder));
    if (!BenchSupport::StartOrSkip(state, app))
        return;
    auto& boot = app.GetContainer().Resolve<GameBootstrap>();
    Dungeon::RoomsManager& rooms = *boot.Rooms();
    app.Preferences().SetString(Utils::PrefsNames::PassedRoomsList, "0,1,2");
    rooms.ForceSetCurrentLevel(1, 0);
    int changed = 0;
    app.GetContainer().Resolve<Engine::SignalBus>().Subscribe<GameEvents::RoomChangedSignal>([&]
                                                                                             { ++changed; });

    int target = 1;
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        const int before = changed;
        Engine::Forget(rooms.ChangeRoom(target));
        while (changed == before || !rooms.IsArrowsVisible())
        {
            app.RunFrame();
            ++frames;
        }
        target = target == 1 ? 0 : 1;
    }
    state.counters["frames_per_change"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RoomChangeFrames)->Unit(benchmark::kMillisecond);

} // namespace
