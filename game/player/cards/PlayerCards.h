/*
 * Declares the hero's card store: read access to the save record, operations that change inventory
 * and equipment, and sums over what is worn. Inject comes first, then Initialize, which creates or
 * loads the record; the reference getters dereference it unchecked. The save data interface gives
 * outside code a read-only view of the same record.
 */
#pragma once

#include "engine/async/Task.h"
#include "game/data/CardConfigDatas.h"
#include "game/foundation/GlobalEnums.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/saveload/IPlayerCardsSaveDataHolder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}

namespace Cindervault::Storages
{
class CardsConfigStorage;
class GeneralConfigStorage;
} // namespace Cindervault::Storages

namespace Cindervault::GameLogic::Player
{

class ICard;
class IDragAndDropManager;
class PlayerProfile;

// Owns the live card record: the inventory containers, the equipment and the deck. Equipment obeys the
// hero's level and class; refusals come back as a message key or as the items that stand in the way.
class PlayerCards final : public SaveLoadLogic::IPlayerCardsSaveDataHolder
{
public:
    // Keys into the general config for the starting capacities. Initialize requires an integer for
    // each when it has to create a new record.
    static constexpr std::string_view DefaultBackPackCardsCountKey = "player_backpack_cards_count";
    static constexpr std::string_view DefaultPouchCardsCountKey = "player_pouch_cards_count";
    static constexpr std::string_view DefaultMemoryCardsCountKey = "player_memory_cards_count";
    // Message keys, not display text. They come back through blockMessage, where an empty string
    // means neither level nor class refused.
    static constexpr std::string_view EquipChangeBlockMessageLevel = "floating_message_card_level_not_valid";
    static constexpr std::string_view EquipChangeBlockMessageClass = "floating_message_card_class_not_valid";

    using BlockingCards = std::vector<std::shared_ptr<SaveLoadLogic::CardSaveData>>;

    void Inject(Engine::Container& container);

    // The task must be finished before cards are used, since the record may be set only after an
    // awaited load.
    Engine::Task<void> Initialize(bool isFirstOpen);

    // Null until a record has been set, so callers that may run early must check.
    const SaveLoadLogic::PlayerCardsSaveData* GetPlayerCardsSaveData() const override
    {
        return _playerCardsSaveData.get();
    }
    SaveLoadLogic::PlayerCardsSaveData* GetPlayerCardsSaveData() { return _playerCardsSaveData.get(); }
    void SetPlayerCardsSaveData(SaveLoadLogic::PlayerCardsSaveData playerCardsSaveData);
    // Needs a record in place. SetPlayerCardsSaveData fills in a missing inventory or equipment,
    // which is why neither is checked here.
    SaveLoadLogic::InventorySaveData& GetInventorySaveData()
    {
        return *_playerCardsSaveData->inventorySaveData;
    }
    SaveLoadLogic::EquipmentSaveData& GetEquipmentSaveData()
    {
        return *_playerCardsSaveData->EquipmentSaveData;
    }
    // Gives the stored list itself. Editing it changes the record, but nothing is saved by doing
    // so.
    std::vector<std::int32_t>& DeckCardsId() { return _playerCardsSaveData->DeckCardsId; }

    void RefreshInventoryCards(GlobalEnums::DropZoneType handZoneType);
    SaveLoadLogic::CardSaveData AddCardToInventory(GlobalEnums::DropZoneType zone, const ICard& card) const;
    void AddCardToInventory(GlobalEnums::DropZoneType zone, GlobalEnums::CardType cardType, int cardId);
    void RemoveCardFromInventory(GlobalEnums::DropZoneType zone, GlobalEnums::CardType cardType, int cardId);
    // True when the cards were found and removed; false leaves the inventory as it was.
    bool TryGetCardFromInventory(GlobalEnums::CardType cardType, int cardId, int cardCount);

    // Both Try methods overwrite blockingCards and blockMessage, and neither removes a blocking
    // item itself.
    bool TryAddEquipment(const ICard* card, BlockingCards& blockingCards, std::string& blockMessage);
    bool TryAddWeaponByHand(const ICard* card, GlobalEnums::DirectionType handArrangement,
                            BlockingCards& blockingCards, std::string& blockMessage);
    // Both give whether the card ended up equipped.
    bool ChangeEquipment(const ICard* card);
    bool ChangeWeaponByHand(const ICard* card, GlobalEnums::DirectionType handArrangement);
    // The record may belong to the equipment itself; its fields are copied before the slot is
    // released.
    void RemoveEquipment(const SaveLoadLogic::CardSaveData* equipment);
    void RemoveWeaponByHand(const Storages::Datas::CardWeaponConfigData& weaponConfig,
                            GlobalEnums::DirectionType handArrangement);
    void TrySendEquipmentChangeEvent(bool isSuccess, GlobalEnums::CardType equipmentType);

    std::string GetEquippedCardsHp() const;
    std::string GetEquippedCardsDef() const;
    std::string GetEquippedCardsAtk() const;

private:
    // False, with the refusal's message key, when the hero may not wear an item of that level and class.
    bool CheckEquipRules(int level, GlobalEnums::PlayerClassType playerClass,
                         std::string& blockMessage) const;
    std::string SumArmor(std::string Storages::Datas::CardArmorConfigData::*field) const;
    void Save();

    // Replaced as a whole by SetPlayerCardsSaveData, which ends the life of the old record.
    std::unique_ptr<SaveLoadLogic::PlayerCardsSaveData> _playerCardsSaveData;

    // Borrowed pointers filled by Inject. The container is kept because the drag and drop manager
    // is looked up at each use.
    Engine::Container* _container = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    PlayerProfile* _playerProfile = nullptr;
    Storages::CardsConfigStorage* _cardsConfigStorage = nullptr;
    Storages::GeneralConfigStorage* _generalConfigStorage = nullptr;
};

} // namespace Cindervault::GameLogic::Player
