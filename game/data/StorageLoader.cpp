/*
 * Configures the storages in one fixed order, either directly on the calling thread or in two
 * halves. In the split path each storage first hands out a job, a worker runs the jobs in
 * sequence, and their results are applied once the coroutine resumes.
 */
#include "game/data/StorageLoader.h"

#include "engine/async/RunOnWorker.h"

#include <vector>

namespace Cindervault::Storages
{

// The array keeps bare addresses in load order, so the storages must outlive the loader.
StorageLoader::StorageLoader(
    GeneralConfigStorage& generalConfigStorage, LoadingQuotesConfigStorage& quotesConfigStorage,
    LevelRoomsConfigStorage& levelRoomsConfigStorage, CardsConfigStorage& cardsConfigStorage,
    LocalizationConfigStorage& localizationConfigStorage,
    PlayerProfileConfigStorage& playerProfileConfigStorage,
    PlayerStatsConfigStorage& playerStatsConfigStorage, PlayerPerksConfigStorage& playerPerksConfigStorage,
    ComboConfigStorage& comboConfigStorage, PlayerUltimatesConfigStorage& ultimatesConfigStorage,
    DropConfigStorage& dropConfigStorage, DialogueConfigStorage& dialogueConfigStorage,
    DialogueLocalizationConfigStorage& dialogueLocalizationConfigStorage,
    NpcShopConfigStorage& npcShopConfigStorage, QuestsConfigStorage& questsConfigStorage)
    : _storages{&generalConfigStorage,
                &quotesConfigStorage,
                &levelRoomsConfigStorage,
                &cardsConfigStorage,
                &localizationConfigStorage,
                &playerProfileConfigStorage,
                &playerStatsConfigStorage,
                &playerPerksConfigStorage,
                &comboConfigStorage,
                &ultimatesConfigStorage,
                &dropConfigStorage,
                &dialogueConfigStorage,
                &dialogueLocalizationConfigStorage,
                &npcShopConfigStorage,
                &questsConfigStorage}
{
}

void StorageLoader::LoadStorages()
{
    for (ConfigStorage* storage : _storages)
        storage->Configure();
}

Engine::Task<void> StorageLoader::LoadStoragesOnWorker()
{
    // The jobs hold what they need, so the worker never reaches a storage object or a class-wide table.
    std::vector<ConfigStorage::Preparation> jobs;
    for (const ConfigStorage* storage : _storages)
        jobs.push_back(storage->Preparer());
    // Set before the worker starts, so a pending read does not look finished. The lambda holds its
    // own share of the flag and can clear it even if the loader is gone.
    _reading->store(true);
    auto prepareAll = [jobs = std::move(jobs), reading = _reading]
    {
        std::vector<ConfigStorage::Prepared> prepared;
        for (const auto& job : jobs)
        {
            prepared.push_back(job());
            // The failed result stays as the last item, so its error travels back with the good
            // tables.
            if (prepared.back().Error)
                break;
        }
        reading->store(false);
        return prepared;
    };
    std::vector<ConfigStorage::Prepared> prepared = co_await Engine::RunOnWorker(std::move(prepareAll));
    for (auto& storage : prepared)
    {
        // If the third job fails, the first two tables are applied, and then the third result,
        // which TableConfigStorage leaves without an Apply, rethrows its error.
        if (storage.Apply)
            storage.Apply();
        if (storage.Error)
            std::rethrow_exception(storage.Error);
    }
}

} // namespace Cindervault::Storages
