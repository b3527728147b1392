// Loading every configuration table shipped under assets/Configs, as the start-up does. Tables that are
// missing load as absent; a table that fails to parse is counted and named in the label instead of
// stopping the run, so the benchmark works while the content is still being written.
#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "game/data/ConfigError.h"
#include "game/data/StorageLoader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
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
    for (auto _ : state)
    {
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
    }
    state.counters["failed_storages"] = failures;
    if (failures > 0)
        state.SetLabel(firstFailure);
}
BENCHMARK(BM_ConfigureEveryStorage)->Unit(benchmark::kMillisecond);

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
