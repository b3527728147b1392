// Main-thread costs of the outside services: an analytics event handed to the writer (the disk write runs
// on a worker), reading the services' settings at start-up, and a module's event-name building.
// Run: bench_services --benchmark_min_time=0.2
#include "engine/services/LocalAnalyticsService.h"
#include "engine/services/ServiceSettings.h"
#include "engine/storage/DataFolder.h"
#include "game/foundation/modules/AnalyticsModule.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace
{

void AnalyticsLogEvent(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("cindervault-bench-analytics-" + std::to_string(::getpid()));
    {
        Engine::DataFolder data(folder);
        Engine::LocalAnalyticsService analytics(data);
        analytics.OpenDefaultInstance();
        analytics.SetConsent({true, true, true, true});
        for (auto _ : state)
            analytics.LogEvent("boss_root_dialogue_12_reached", {{"level", "3"}});
        analytics.Flush();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(AnalyticsLogEvent);

void ReadServiceSettings(benchmark::State& state)
{
    const auto file = std::filesystem::path(CV_SOURCE_DIR) / "assets/scene/services.json";
    for (auto _ : state)
    {
        auto settings = Engine::ServiceSettings::Load(file);
        benchmark::DoNotOptimize(settings.Section("ads").GetString("appKey"));
    }
}
BENCHMARK(ReadServiceSettings);

void AnalyticsEventName(benchmark::State& state)
{
    Cindervault::Utils::Modules::AnalyticsModule module;
    for (auto _ : state)
        benchmark::DoNotOptimize(module.EventName(Cindervault::Utils::Modules::AnalyticsEvent::WindowOpened,
                                                  "PrivacyPolicyWindow"));
}
BENCHMARK(AnalyticsEventName);

} // namespace
