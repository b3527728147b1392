#include "game/data/StorageLoader.h"

#include "engine/async/RunOnWorker.h"

#include <vector>

namespace Cindervault::Storages
{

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
    // Prepare only reads the storages' own settings and the text source, never a class-wide table.
    auto prepareAll = [storages = _storages]
    {
        std::vector<ConfigStorage::Prepared> prepared;
        for (const ConfigStorage* storage : storages)
        {
            prepared.push_back(storage->Prepare());
            if (prepared.back().Error)
                break;
        }
        return prepared;
    };
    std::vector<ConfigStorage::Prepared> prepared = co_await Engine::RunOnWorker(std::move(prepareAll));
    for (auto& storage : prepared)
    {
        if (storage.Apply)
            storage.Apply();
        if (storage.Error)
            std::rethrow_exception(storage.Error);
    }
}

} // namespace Cindervault::Storages
