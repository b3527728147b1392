#include "game/data/StorageLoader.h"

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

} // namespace Cindervault::Storages
