/*
 * Holds the player's cards in the shape in which they are saved: containers with their cards, worn
 * weapons and armour, and the deck as bare numbers. Cards are held through shared pointers, so one
 * object can be in several places, and the codec then stores it once. A default-made root has null
 * parts, while CreateNew allocates them.
 */
#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/save/ISaveData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cindervault::SaveLoadLogic
{

// A card in a container. Weapon and armour entries are kinds of it and keep their own members.
struct CardSaveData
{
    // The codec makes a record without arguments and then fills its members, so the default
    // constructor must stay.
    CardSaveData() = default;
    CardSaveData(GlobalEnums::CardType cardType, std::int32_t cardId) : CardType(cardType), CardId(cardId) {}
    // Makes the type polymorphic, which the codec needs to tell the kinds of card apart with
    // typeid through a base reference.
    virtual ~CardSaveData() = default;

    GlobalEnums::CardType CardType = GlobalEnums::CardType::None;
    std::int32_t CardId = 0;
};

// The codec tests for this exact type, so a class derived from it would be saved as a plain card
// and lose its members.
struct WeaponCardSaveData : CardSaveData
{
    WeaponCardSaveData() = default;
    WeaponCardSaveData(GlobalEnums::DirectionType handArrangement, GlobalEnums::CardType cardType,
                       std::int32_t cardId, GlobalEnums::CardHandType handType)
        : CardSaveData(cardType, cardId), HandArrangement(handArrangement), CardHandType(handType)
    {
    }

    GlobalEnums::DirectionType HandArrangement = GlobalEnums::DirectionType::None;
    GlobalEnums::CardHandType CardHandType = GlobalEnums::CardHandType::None;
};

// Fits a container, which holds it as a CardSaveData, as well as the list of worn armour, which
// takes this kind alone.
struct ArmorCardSaveData : CardSaveData
{
    ArmorCardSaveData() = default;
    ArmorCardSaveData(GlobalEnums::CardType cardType, std::int32_t cardId, GlobalEnums::CardBodyType bodyType)
        : CardSaveData(cardType, cardId), CardBodyType(bodyType)
    {
    }

    GlobalEnums::CardBodyType CardBodyType = GlobalEnums::CardBodyType::None;
};

struct InventorySaveData
{
    struct InventoryContainerSaveData
    {
        InventoryContainerSaveData() = default;
        InventoryContainerSaveData(GlobalEnums::DropZoneType zone,
                                   std::vector<std::shared_ptr<CardSaveData>> cards,
                                   std::int32_t maxCardsAmount)
            : InventoryZoneType(zone), Cards(std::move(cards)), MaxCardsAmount(maxCardsAmount)
        {
        }

        GlobalEnums::DropZoneType InventoryZoneType = GlobalEnums::DropZoneType::None;
        // Elements may be null: the codec keeps such gaps, so the other cards hold their
        // positions.
        std::vector<std::shared_ptr<CardSaveData>> Cards;
        std::int32_t MaxCardsAmount = 0;
        // The constructor takes no value for this, so a new container starts with 0.
        std::int32_t AdditionalCardsAmount = 0;
    };

    InventorySaveData() = default;
    // The three containers of new card collections: backpack, pouch, memory.
    InventorySaveData(std::int32_t backpackCapacity, std::int32_t pouchCapacity, std::int32_t memoryCapacity);

    std::vector<std::shared_ptr<InventoryContainerSaveData>> ContainerSaveDatas;
};

// A two-handed weapon is one object held by both hands.
struct EquipmentSaveData
{
    std::shared_ptr<WeaponCardSaveData> RightHandWeapon;
    std::shared_ptr<WeaponCardSaveData> LeftHandWeapon;
    std::vector<std::shared_ptr<ArmorCardSaveData>> ArmorSaveDatas;
};

// The card file's root.
struct PlayerCardsSaveData : ISaveData
{
    // Null in a default-made root, and still null after loading a file that stores null here.
    std::shared_ptr<InventorySaveData> inventorySaveData;
    std::shared_ptr<SaveLoadLogic::EquipmentSaveData> EquipmentSaveData;
    std::vector<std::int32_t> DeckCardsId;

    // New card collections: the three empty containers, nothing worn, an empty deck.
    static PlayerCardsSaveData CreateNew(std::int32_t backpackCapacity, std::int32_t pouchCapacity,
                                         std::int32_t memoryCapacity);
};

} // namespace Cindervault::SaveLoadLogic
