#pragma once

#include "engine/async/Task.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/ComboConfigStorage.h"
#include "game/data/DialogueConfigStorage.h"
#include "game/data/DialogueLocalizationConfigStorage.h"
#include "game/data/DropConfigStorage.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/data/LoadingQuotesConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/NpcShopConfigStorage.h"
#include "game/data/PlayerPerksConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/data/PlayerStatsConfigStorage.h"
#include "game/data/PlayerUltimatesConfigStorage.h"
#include "game/data/QuestsConfigStorage.h"

#include <array>
#include <atomic>
#include <memory>

namespace Cindervault::Storages
{

// Loads the fifteen configuration storages at start-up, strictly one after another. The first failure stops
// the load: the storages before it stay loaded, the ones after it are not configured, and the error passes
// to the caller, since the game cannot start on a broken table.
class StorageLoader
{
public:
    StorageLoader(GeneralConfigStorage& generalConfigStorage, LoadingQuotesConfigStorage& quotesConfigStorage,
                  LevelRoomsConfigStorage& levelRoomsConfigStorage, CardsConfigStorage& cardsConfigStorage,
                  LocalizationConfigStorage& localizationConfigStorage,
                  PlayerProfileConfigStorage& playerProfileConfigStorage,
                  PlayerStatsConfigStorage& playerStatsConfigStorage,
                  PlayerPerksConfigStorage& playerPerksConfigStorage, ComboConfigStorage& comboConfigStorage,
                  PlayerUltimatesConfigStorage& ultimatesConfigStorage, DropConfigStorage& dropConfigStorage,
                  DialogueConfigStorage& dialogueConfigStorage,
                  DialogueLocalizationConfigStorage& dialogueLocalizationConfigStorage,
                  NpcShopConfigStorage& npcShopConfigStorage, QuestsConfigStorage& questsConfigStorage);

    // Throws the ConfigError of the storage that failed.
    void LoadStorages();
    // The same on the worker pool: the tables are read and parsed there while the main thread goes on
    // drawing frames, and put in place on the main thread when the flow resumes, so the main thread never
    // sees a table half made. The failure, if any, is thrown to the awaiting flow after the storages
    // before the failed one are in place.
    Engine::Task<void> LoadStoragesOnWorker();
    // True while a worker still reads tables for LoadStoragesOnWorker (a quit waits for it).
    bool IsReadingOnWorker() const { return _reading->load(); }

    // In load order.
    const std::array<ConfigStorage*, 15>& Storages() const { return _storages; }

private:
    std::array<ConfigStorage*, 15> _storages;
    std::shared_ptr<std::atomic<bool>> _reading = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Cindervault::Storages
