// Loading every configuration table shipped under assets/Configs, as the start-up does. A table that fails
// to load is counted and named in the label instead of stopping the run, so the benchmark works while the
// content is still being written. The anchor is node's JSON.parse of the same 28 files, timed inside node
// in the same run (skipped where node is not installed); BM_ConfigureEveryStorage shows its ratio to it.
#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "game/data/ConfigError.h"
#include "game/data/StorageLoader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace
{

using namespace Cindervault::Storages;

struct AllStorages
{
    GeneralConfigStorage General;
    LoadingQuotesConfigStorage Quotes;
    LevelRoomsConfigStorage LevelRooms;
    CardsConfigStorage Cards;
    LocalizationConfigStorage Localization;
    PlayerProfileConfigStorage PlayerProfile;
    PlayerStatsConfigStorage PlayerStats;
    PlayerPerksConfigStorage PlayerPerks;
    ComboConfigStorage Combo;
    PlayerUltimatesConfigStorage Ultimates;
    DropConfigStorage Drop;
    DialogueConfigStorage Dialogue;
    DialogueLocalizationConfigStorage DialogueLocalization;
    NpcShopConfigStorage NpcShop;
    QuestsConfigStorage Quests;
    StorageLoader Loader{General,       Quotes,      LevelRooms,           Cards,   Localization,
                         PlayerProfile, PlayerStats, PlayerPerks,          Combo,   Ultimates,
                         Drop,          Dialogue,    DialogueLocalization, NpcShop, Quests};
};

std::filesystem::path ConfigsFolder()
{
    return std::filesystem::path(CV_SOURCE_DIR) / "assets" / "Configs";
}

// Milliseconds node takes to JSON.parse every table once (the median of 15 rounds of 5 passes, after a
// warm-up); nullopt without node. Reading the files is not timed, as on our side the bench does not time
// the parse alone either but this makes node's figure the pure parse.
std::optional<double> NodeParseMilliseconds()
{
    static const std::optional<double> measured = []() -> std::optional<double>
    {
        const std::string script =
            "const fs=require('fs');const d=process.argv[1];"
            "const "
            "t=fs.readdirSync(d).filter(f=>f.endsWith('.json')).map(f=>fs.readFileSync(d+'/'+f,'utf8'));"
            "for(let i=0;i<20;i++)for(const x of t)JSON.parse(x);const r=[];"
            "for(let k=0;k<15;k++){const a=process.hrtime.bigint();for(let i=0;i<5;i++)for(const x of t)"
            "JSON.parse(x);r.push(Number(process.hrtime.bigint()-a)/5e6);}"
            "r.sort((a,b)=>a-b);console.log(r[7]);";
        const std::string command = "command -v node >/dev/null 2>&1 && node -e \"" + script + "\" '" +
                                    ConfigsFolder().string() + "' 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return std::nullopt;
        char line[64] = {};
        const bool read = std::fgets(line, sizeof(line), pipe) != nullptr;
        pclose(pipe);
        if (!read)
            return std::nullopt;
        try
        {
            return std::stod(line);
        }
        catch (const std::exception&)
        {
            return std::nullopt;
        }
    }();
    return measured;
}

void UseShippedConfigs()
{
    Engine::TextResources::SetRoot(std::filesystem::path(CV_SOURCE_DIR) / "assets");
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
}

// Each storage on its own, so one broken table does not hide the cost of the rest.
void BM_ConfigureEveryStorage(benchmark::State& state)
{
    UseShippedConfigs();
    AllStorages storages;
    int failures = 0;
    std::string firstFailure;
    double configuring = 0;
    for (auto _ : state)
    {
        // The start-up configures into empty storages; dropping the previous round's tables is not its cost.
        state.PauseTiming();
        for (ConfigStorage* storage : storages.Loader.Storages())
            storage->Unload();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        failures = 0;
        for (ConfigStorage* storage : storages.Loader.Storages())
        {
            try
            {
                storage->Configure();
            }
            catch (const ConfigError& error)
            {
                if (failures++ == 0)
                    firstFailure = error.what();
            }
        }
        configuring +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double ours = configuring / static_cast<double>(state.iterations());
    state.counters["failed_storages"] = failures;
    if (auto node = NodeParseMilliseconds())
    {
        state.counters["node_ms"] = *node;
        state.counters["x_node"] = ours / *node;
    }
    if (failures > 0)
        state.SetLabel(firstFailure);
}
BENCHMARK(BM_ConfigureEveryStorage)->Unit(benchmark::kMillisecond);

// The anchor on its own line: node's JSON.parse of the same files.
void BM_NodeJsonParseOfTheSameFiles(benchmark::State& state)
{
    const auto node = NodeParseMilliseconds();
    if (!node)
    {
        state.SkipWithError("node is not installed; no anchor");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(*node / 1000.0);
}
BENCHMARK(BM_NodeJsonParseOfTheSameFiles)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ConfigureCards(benchmark::State& state)
{
    UseShippedConfigs();
    CardsConfigStorage cards;
    for (auto _ : state)
    {
        try
        {
            cards.Configure();
        }
        catch (const ConfigError& error)
        {
            state.SkipWithError(error.what());
            break;
        }
    }
}
BENCHMARK(BM_ConfigureCards)->Unit(benchmark::kMillisecond);

void BM_InterfaceTextLookup(benchmark::State& state)
{
    UseShippedConfigs();
    LocalizationConfigStorage localization;
    try
    {
        localization.Configure();
    }
    catch (const ConfigError& error)
    {
        state.SkipWithError(error.what());
        return;
    }
    localization.SetLanguageId("fr_FR");
    for (auto _ : state)
        benchmark::DoNotOptimize(localization.GetText("label_damage_short"));
}
BENCHMARK(BM_InterfaceTextLookup);

} // namespace
