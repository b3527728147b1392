// Cost of a loot drop in the assembled game: the roll of a shipped loot table, and the frames of a deal from
// the roll to the first card lying face up in the Drop zone with the others face down on their places
// (pooled cards, as in play after the first loot).
#include "HeadlessGame.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/dungeon/DropManager.h"
#include "game/foundation/injection/SceneInjector.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace
{

using namespace Cindervault;

// The shipped chest and monster table with gold, battle cards, weapons, armour, potions and crystals.
constexpr int LootTable = 103;

struct LootGame
{
    std::filesystem::path Data = std::filesystem::temp_directory_path() / "cv_bench_loot_drop";
    std::unique_ptr<Engine::Application> App;
    Dungeon::DropManager* Drops = nullptr;
    Engine::GameObject* Blocker = nullptr;

    bool Start()
    {
        std::filesystem::remove_all(Data);
        App = std::make_unique<Engine::Application>(BenchSupport::HeadlessGameOptions("loot", Data));
        if (!BenchSupport::StartGame(*App) ||
            !BenchSupport::RunUntilStartedUp(*App, std::chrono::seconds(30)))
            return false;
        Engine::GameObject* table = App->GetScene().FindObject("Table");
        if (!table)
            return false;
        Engine::GameObject& root = table->CreateChild("LootStage");
        root.Transform().Stretch();
        GameLogic::DropZoneController::Settings settings;
        settings.DropZoneType = GlobalEnums::DropZoneType::Drop;
        settings.MaxCardsAmount = 1;
        settings.IsNeedToAddPlaceholder = false;
        GameLogic::DropZoneLayout layout{"DropZone", {330, 500, 420, 580}, -1, false};
        auto& zone = GameLogic::DropZoneTemplate::Build(root, layout, settings);
        Installers::SceneInjector::InjectTree(App->GetContainer(), zone.Object());
        Dungeon::DropManager::SceneObjects objects;
        objects.DropsContainer = &root.CreateChild("DropCards");
        objects.DropsDropZone = &zone;
        Blocker = &root.CreateChild("DropBlocker");
        objects.Blocker = Blocker;
        for (int i = 0; i < 3; ++i)
            objects.SpawnPlaces.push_back(&root.CreateChild("DropSpawn" + std::to_string(i)).Transform());
        Drops = &App->GetContainer().Resolve<Dungeon::DropManager>();
        Drops->SetSceneObjects(objects);
        return true;
    }
    ~LootGame()
    {
        if (App)
            App->Shutdown();
        App.reset();
        std::error_code error;
        std::filesystem::remove_all(Data, error);
    }
};

void BM_LootRoll(benchmark::State& state)
{
    LootGame game;
    if (!game.Start())
    {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(game.Drops->GetDrop(LootTable));
}
BENCHMARK(BM_LootRoll)->Unit(benchmark::kMicrosecond);

// One deal per iteration, frames included, until the dealt card can be taken; then the loot is cleared back
// into the pool. Reports the frames a deal spans.
void BM_LootDeal(benchmark::State& state)
{
    LootGame game;
    if (!game.Start())
    {
        state.SkipWithError("the game did not start");
        return;
    }
    int frames = 0;
    int deals = 0;
    for (auto _ : state)
    {
        game.Drops->ShowDropFromCard(nullptr, LootTable, {}, 3);
        for (int frame = 0; frame < 600 && (!game.Drops->CurrentDropCard() || game.Blocker->ActiveSelf());
             ++frame)
        {
            game.App->RunFrame();
            ++frames;
        }
        ++deals;
        state.PauseTiming();
        game.Drops->Clear();
        game.App->RunFrame();
        state.ResumeTiming();
    }
    state.counters["frames_per_deal"] = deals ? static_cast<double>(frames) / deals : 0;
}
BENCHMARK(BM_LootDeal)->Unit(benchmark::kMillisecond);

} // namespace
