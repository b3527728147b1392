#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/save/PlayerCardsSaveData.h"

#include <memory>
#include <vector>

namespace Cindervault::SaveLoadLogic
{

// The record operations of the inventory containers. Only Backpack, Pouch and Memory are containers; every
// operation ignores other zones (no effect, counts 0). None of them saves.
class InventorySaveDataExtensions
{
public:
    using Container = InventorySaveData::InventoryContainerSaveData;
    using Cards = std::vector<std::shared_ptr<CardSaveData>>;

    static bool IsContainerZone(GlobalEnums::DropZoneType zone);

    // A zone the record lacks gets a new container of capacity 1; null for a zone that is no container.
    static Container* GetContainer(InventorySaveData& inventory, GlobalEnums::DropZoneType zone);
    // Null when no container has the zone; none is created.
    static Cards* GetContainerCards(InventorySaveData& inventory, GlobalEnums::DropZoneType zone);
    static void AddCard(InventorySaveData& inventory, GlobalEnums::DropZoneType zone,
                        GlobalEnums::CardType cardType, int cardId);
    static void RemoveCard(InventorySaveData& inventory, GlobalEnums::DropZoneType zone,
                           GlobalEnums::CardType cardType, int cardId);
    static void RefreshCards(InventorySaveData& inventory, GlobalEnums::DropZoneType zone, Cards cards);
    static void ClearCards(InventorySaveData& inventory, GlobalEnums::DropZoneType zone);
    static int GetContainerMaxCards(InventorySaveData& inventory, GlobalEnums::DropZoneType zone);
    static int GetContainerAdditionalCards(InventorySaveData& inventory, GlobalEnums::DropZoneType zone);
    static void SetContainerMaxCards(InventorySaveData& inventory, GlobalEnums::DropZoneType zone,
                                     int maxCards);
    static void ChangeContainerMaxCards(InventorySaveData& inventory, GlobalEnums::DropZoneType zone,
                                        int delta);
    static void ChangeContainerAdditionalCards(InventorySaveData& inventory, GlobalEnums::DropZoneType zone,
                                               int delta);
};

} // namespace Cindervault::SaveLoadLogic
