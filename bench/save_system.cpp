#include "SaveBenchFixtures.h"

#include "engine/async/Async.h"
#include "engine/core/GameClock.h"
#include "engine/di/Container.h"
#include "engine/storage/DataFolder.h"
#include "game/player/saveload/IPlayerCardsSaveDataHolder.h"
#include "game/player/saveload/IProfileSaveDataHolder.h"
#include "game/player/saveload/SaveDataCopy.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

using namespace Cindervault::SaveLoadLogic;
using namespace Cindervault::GlobalEnums;
using SaveBench::FullCards;
using SaveBench::LateGameProfile;

namespace
{

struct ProfileOwner final : IProfileSaveDataHolder
{
    ProfileSaveData Live = LateGameProfile();
    const ProfileSaveData* GetProfileSaveData() const override { return &Live; }
};

struct CardsOwner final : IPlayerCardsSaveDataHolder
{
    PlayerCardsSaveData Live = FullCards();
    const PlayerCardsSaveData* GetPlayerCardsSaveData() const override { return &Live; }
};

class ScratchFolder
{
public:
    ScratchFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("cindervault-bench-saves-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The game's wiring of the save services over a scratch folder.
struct Rig
{
    Rig()
    {
        Clock.SetVirtual(true);
        Ioc.BindInstance(Folder);
        Ioc.BindInstance<IProfileSaveDataHolder>(Profile);
        Ioc.BindInstance<IPlayerCardsSaveDataHolder>(Cards);
        Ioc.Bind<SaveLoadSystem>();
        Ioc.Bind<SaveLoadManager>().WithInterfaces();
        Ioc.InitializeAll();
        Manager = &Ioc.Resolve<SaveLoadManager>();
        System = &Ioc.Resolve<SaveLoadSystem>();
    }
    ~Rig() { System->FinishPendingWrites(std::chrono::seconds(5)); }

    ScratchFolder Scratch;
    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Sched{Clock};
    Engine::Scheduler::Scope SchedulerScope{Sched};
    Engine::DataFolder Folder{Scratch.Path()};
    ProfileOwner Profile;
    CardsOwner Cards;
    Engine::Container Ioc;
    SaveLoadManager* Manager = nullptr;
    SaveLoadSystem* System = nullptr;
};

// The two ways to keep the worker off the live record, side by side: copy it or serialise it on the main
// thread. The cheaper one is what a save request pays.
void BM_SnapshotProfileByCopy(benchmark::State& state)
{
    auto profile = LateGameProfile();
    for (auto _ : state)
        benchmark::DoNotOptimize(DeepCopy(profile));
}
BENCHMARK(BM_SnapshotProfileByCopy);

void BM_SnapshotProfileBySerializing(benchmark::State& state)
{
    auto profile = LateGameProfile();
    for (auto _ : state)
        benchmark::DoNotOptimize(Serialize(profile));
}
BENCHMARK(BM_SnapshotProfileBySerializing);

void BM_SnapshotCardsByCopy(benchmark::State& state)
{
    auto cards = FullCards();
    for (auto _ : state)
        benchmark::DoNotOptimize(DeepCopy(cards));
}
BENCHMARK(BM_SnapshotCardsByCopy);

void BM_SnapshotCardsBySerializing(benchmark::State& state)
{
    auto cards = FullCards();
    for (auto _ : state)
        benchmark::DoNotOptimize(Serialize(cards));
}
BENCHMARK(BM_SnapshotCardsBySerializing);

// What the main thread pays for one request while the writers run in the background, with a frame after
// every few requests as in play.
void BM_SaveRequestMainThread(benchmark::State& state)
{
    Rig rig;
    const bool cards = state.range(0) == 1;
    int sinceFrame = 0;
    for (auto _ : state)
    {
        if (cards)
            rig.Manager->SavePlayerCards(false);
        else
            rig.Manager->SavePlayer(false);
        if (++sinceFrame == 8)
        {
            state.PauseTiming();
            rig.Sched.Tick();
            sinceFrame = 0;
            state.ResumeTiming();
        }
    }
    state.SetLabel(cards ? "cards" : "profile");
}
BENCHMARK(BM_SaveRequestMainThread)->Arg(0)->Arg(1);

// What the worker pays for one request, the main thread not waiting on it: the snapshot serialised and the
// file replaced on the disk (written beside it, flushed, renamed over it).
void BM_SaveWorkerPart(benchmark::State& state)
{
    ScratchFolder scratch;
    const Engine::DataFolder folder(scratch.Path());
    const bool cards = state.range(0) == 1;
    const auto profile = std::make_shared<const ProfileSaveData>(LateGameProfile());
    const auto deck = std::make_shared<const PlayerCardsSaveData>(FullCards());
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        const auto written = cards ? Serialize(*deck) : Serialize(*profile);
        bytes = written.size();
        if (!folder.AtomicReplace(cards ? "cards.sav" : "profile.sav", written))
        {
            state.SkipWithError("the file could not be replaced");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetLabel(cards ? "cards" : "profile");
}
BENCHMARK(BM_SaveWorkerPart)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole write of both files, from the requests to both files replaced on the disk (flushed).
void BM_WriteBothFiles(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state)
    {
        rig.Manager->SavePlayer(true);
        rig.Manager->SavePlayerCards(true);
        rig.System->FinishPendingWrites(std::chrono::seconds(5));
    }
}
BENCHMARK(BM_WriteBothFiles)->Unit(benchmark::kMillisecond);

} // namespace
