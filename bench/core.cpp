// Main-thread costs of the engine's core services: a preference write-through, a signal firing, a service
// lookup and a random draw. Run: bench_core --benchmark_min_time=0.2
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace
{

// The payload SignalFire sends; its handlers add up the number.
struct TurnEnded
{
    int Turn = 0;
};

void PrefsSetInt(benchmark::State& state)
{
    // The process id keeps two runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("cindervault-bench-" + std::to_string(::getpid()));
    {
        // The inner block destroys prefs before remove_all deletes the folder it works in.
        Engine::Prefs prefs{Engine::DataFolder(folder)};
        int i = 0;
        // The value changes on every pass, so no write repeats the number already stored.
        for (auto _ : state)
            prefs.SetInt("Current Room Id", ++i);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(PrefsSetInt);

void PrefsGetInt(benchmark::State& state)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("cindervault-bench-" + std::to_string(::getpid()));
    {
        Engine::Prefs prefs{Engine::DataFolder(folder)};
        // Fifty keys are stored before timing starts, so the lookup of "key 25" works on a filled
        // store.
        for (int i = 0; i < 50; ++i)
            prefs.SetInt("key " + std::to_string(i), i);
        for (auto _ : state)
            benchmark::DoNotOptimize(prefs.GetInt("key 25"));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(PrefsGetInt);

void SignalFire(benchmark::State& state)
{
    Engine::SignalBus bus;
    bus.DeclareSignal<TurnEnded>();
    int sum = 0;
    // Every handler adds to the same sum, so with 6 subscribers one Fire of TurnEnded{1} raises it
    // by 6.
    for (int i = 0; i < state.range(0); ++i)
        bus.Subscribe<TurnEnded>([&](const TurnEnded& s) { sum += s.Turn; });
    for (auto _ : state)
        bus.Fire(TurnEnded{1});
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(SignalFire)->Arg(1)->Arg(6)->Arg(30);

void ContainerResolve(benchmark::State& state)
{
    // The container is built and bound outside the loop, leaving only Resolve to be timed.
    Engine::Container container;
    container.Bind<Engine::SignalBus>();
    for (auto _ : state)
        benchmark::DoNotOptimize(&container.Resolve<Engine::SignalBus>());
}
BENCHMARK(ContainerResolve);

void RandomRange(benchmark::State& state)
{
    // A fixed seed gives every run the same starting state.
    Engine::Random::Seed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Random::Range(0, 100));
}
BENCHMARK(RandomRange);

} // namespace
