// Building and drawing a level's map, on the largest shipped level: the placement of its rooms, the grid of
// its cells drawn and marked (the map window's build and every show's re-marking), and in the assembled
// game, headless on the null renderer, the frames and time from the map window's request to its first shown
// frame (counters first_frames/first_ms for the first request, which builds the window; later requests in
// the loop).
#include "BenchSupport.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TextResources.h"
#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/dungeon/MapController.h"
#include "game/dungeon/MapManager.h"
#include "game/dungeon/MapViewTemplate.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/ui/UIManager.h"
#include "game/windows/MapWindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace
{

namespace Dungeon = Cindervault::Dungeon;
using Cindervault::Utils::PrefsNames;

// The root is fixed at compile time by CV_SOURCE_DIR; text resources and the asset catalog both
// load from here.
std::filesystem::path Assets()
{
    return std::filesystem::path(CV_SOURCE_DIR) / "assets";
}

// The shipped level whose grid has the most cells.
int LargestLevel(const Cindervault::Storages::LevelRoomsConfigStorage& rooms)
{
    // Tries levels 0 to 31. The strict comparison keeps the lowest level on a tie, so grids of 12,
    // 20 and 20 cells give level 1, and the result is 0 when no level has rooms.
    int largest = 0, cells = 0;
    for (int level = 0; level < 32; ++level)
    {
        const auto map = Dungeon::MapManager::BuildMapData(rooms.GetLevelRooms(level));
        if (map.MapWidth() * map.MapHeight() > cells && !rooms.GetLevelRooms(level).empty())
        {
            largest = level;
            cells = map.MapWidth() * map.MapHeight();
        }
    }
    return largest;
}

// The map view wired by hand, without an Application. The clock comes before the scheduler and
// tweens that take it, and each Scope follows its object, so on destruction a scope ends before
// the thing it refers to.
struct MapScene
{
    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Scheduler{Clock};
    Engine::Scheduler::Scope SchedulerScope{Scheduler};
    Engine::TweenManager Tweens{Clock};
    Engine::TweenManager::Scope TweenScope{Tweens};
    Engine::SignalBus Bus;
    Engine::AssetCatalog Catalog;
    Engine::Container Container;
    Engine::Scene Scene;
    // Declared before Preferences, which opens its file in this folder.
    std::filesystem::path Folder = BenchSupport::FreshFolder("cv_bench_map");
    Engine::Prefs Preferences{Folder / "prefs.sqlite"};
    Cindervault::Storages::LevelRoomsConfigStorage Rooms;
    Dungeon::MapManager Manager;
    // Borrowed from the grid under the scene's root; not valid once the scene is cleared.
    Dungeon::MapController* Map = nullptr;
    int Level = 0;

    MapScene()
    {
        // A fixed step of 1/60 s keeps game time independent of how fast the benchmark runs.
        Clock.SetVirtual(true, 1.0 / 60);
        Engine::TextResources::SetRoot(Assets());
        Catalog.LoadFolder(Assets());
        Rooms.Configure();
        // Needs the rooms configured. The level is then stored in the preferences before the
        // manager is injected and initialised, so whatever it reads there is already the largest
        // level, at room 0.
        Level = LargestLevel(Rooms);
        Preferences.SetInt(PrefsNames::CurrentDungeonLevel, Level);
        Preferences.SetInt(PrefsNames::CurrentRoomId, 0);
        // Declared before any injected object can reach the bus.
        Bus.DeclareSignal<Cindervault::GameEvents::LevelChangedSignal>();
        Container.BindInstance(Bus);
        Container.BindInstance(Preferences);
        Container.BindInstance(Rooms);
        Container.BindInstance(Manager);
        // The manager is bound as a ready instance, so it is injected and initialised by hand,
        // after everything it may resolve is bound.
        Manager.Inject(Container);
        Manager.Initialize();
        // A static setting built from this Container, so the destructor replaces it with an empty
        // command.
        Cindervault::Utils::ObjectsPoolHelper::SetInstantiateCommand(
            Cindervault::Installers::SceneInjector::MakeInstantiateCommand(Container));
        auto& root = Scene.CreateObject("UiRoot");
        root.AddComponent<Engine::Canvas>().SetScreenSize({1080, 1920});
        Map = &Dungeon::MapViewTemplate::BuildGrid<Dungeon::MapController>(root, &Catalog, {920, 1380},
                                                                           {150, 40}, true);
        // Injection walks the finished tree, so it has to follow BuildGrid. Initialize on the map
        // is left to the benchmarks.
        Cindervault::Installers::SceneInjector::InjectTree(Container, root);
    }
    ~MapScene()
    {
        // The scene goes first, while the pool command, the rooms and the manager its objects may
        // use are still in place.
        Scene.Clear();
        Cindervault::Utils::ObjectsPoolHelper::SetInstantiateCommand({});
        Rooms.Unload();
        // The error_code overload reports a failed removal without throwing, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }
};

void BM_PlaceLargestLevel(benchmark::State& state)
{
    MapScene scene;
    // Fetched once outside the loop, so only the placement is timed.
    const auto rooms = scene.Rooms.GetLevelRooms(scene.Level);
    for (auto _ : state)
        benchmark::DoNotOptimize(Dungeon::MapManager::BuildMapData(rooms));
    state.SetLabel("level " + std::to_string(scene.Level) + ", " + std::to_string(rooms.size()) + " rooms");
}
BENCHMARK(BM_PlaceLargestLevel);

// The window's build: every cell set up and hidden, the placed rooms marked, the grid laid out.
void BM_DrawLargestLevel(benchmark::State& state)
{
    MapScene scene;
    for (auto _ : state)
    {
        // The same controller is initialised again in every iteration. No frames run here, so the
        // layout pass is called directly.
        scene.Map->Initialize();
        for (Engine::Canvas* canvas : Engine::Canvas::RootCanvases(scene.Scene))
            canvas->UpdateLayout();
    }
    state.counters["cells"] = static_cast<double>(scene.Map->Cells().size());
}
BENCHMARK(BM_DrawLargestLevel);

// Each show: the rooms marked again and the view brought to the current room at once.
void BM_RemarkLargestLevel(benchmark::State& state)
{
    MapScene scene;
    // The cells must be set up before they can be marked again; doing it here keeps the build out
    // of the timing.
    scene.Map->Initialize();
    for (auto _ : state)
    {
        scene.Map->RefreshAllItems();
        scene.Map->ScrollToItem(scene.Map->GetCurrentRoomItem(), 0);
    }
}
BENCHMARK(BM_RemarkLargestLevel);

// What one request took: game frames run, and wall-clock time, which does not follow the game's
// clock.
struct Shown
{
    int Frames = 0;
    double Milliseconds = 0;
};

// Frames from the request until the window is drawn at full opacity with its in-animation under way.
Shown RequestAndWaitForFirstShownFrame(Engine::Application& app, Cindervault::UI::UIManager& manager)
{
    const auto start = std::chrono::steady_clock::now();
    // Only starts the request; the frames run below carry it on. The clock was read just before,
    // so the call itself is counted.
    Engine::Scheduler::Current().Start(
        manager.ShowWindow(Cindervault::GlobalEnums::WindowType::MapWindow, nullptr, true));
    Shown shown;
    // Until the window is built GetWindow can give null, so that is tested before the window's
    // state.
    auto visible = [&]
    {
        auto* window = manager.GetWindow<Cindervault::UI::MapWindow>();
        return window && window->Object().ActiveInHierarchy() && window->CanvasGroup().Alpha() >= 1;
    };
    // Stops after 600 frames so that a window that never shows cannot hang the run. The test
    // follows the frame, so the least count is 1.
    while (shown.Frames < 600)
    {
        app.RunFrame();
        ++shown.Frames;
        if (visible())
            break;
    }
    shown.Milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return shown;
}

// Measures the first request apart from the rest, as it also builds the window. Hiding the window
// after each request makes the next one start from a hidden window.
void BM_MapWindowRequestToFirstShownFrame(benchmark::State& state)
{
    // The folder outlives the inner block, so the application is destroyed before its data is
    // removed.
    const auto folder = BenchSupport::FreshFolder("cv_bench_map_game");
    {
        Engine::Application app(BenchSupport::HeadlessGameOptions("Cindervault", folder));
        if (!BenchSupport::StartOrSkip(state, app))
            return;
        auto& ioc = app.GetContainer();
        auto& rooms = ioc.Resolve<Cindervault::Storages::LevelRoomsConfigStorage>();
        const int level = LargestLevel(rooms);
        // Set before the first request, so the window is built for the largest level.
        app.Preferences().SetInt(PrefsNames::CurrentDungeonLevel, level);
        app.Preferences().SetInt(PrefsNames::CurrentRoomId, 0);
        auto& manager = ioc.Resolve<Cindervault::UI::UIManager>();
        const Shown first = RequestAndWaitForFirstShownFrame(app, manager);
        BenchSupport::HideAndSettle(app, manager, Cindervault::GlobalEnums::WindowType::MapWindow);
        int frames = 0;
        for (auto _ : state)
        {
            const Shown shown = RequestAndWaitForFirstShownFrame(app, manager);
            frames = shown.Frames;
            // Manual time is in seconds: 25 ms is passed as 0.025. It was measured before the
            // hiding below, which therefore does not count.
            state.SetIterationTime(shown.Milliseconds / 1000);
            state.PauseTiming();
            BenchSupport::HideAndSettle(app, manager, Cindervault::GlobalEnums::WindowType::MapWindow);
            state.ResumeTiming();
        }
        state.counters["first_frames"] = first.Frames;
        state.counters["first_ms"] = first.Milliseconds;
        // The frame count of the last iteration, not an average.
        state.counters["frames"] = frames;
        state.SetLabel("level " + std::to_string(level));
        app.Shutdown();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_MapWindowRequestToFirstShownFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace
