/*
 * Builds new card collections. CreateNew makes a root with both parts allocated, and the
 * InventorySaveData constructor gives it one empty container per zone.
 */
#include "game/player/save/PlayerCardsSaveData.h"

namespace Cindervault::SaveLoadLogic
{

using GlobalEnums::DropZoneType;

InventorySaveData::InventorySaveData(std::int32_t backpackCapacity, std::int32_t pouchCapacity,
                                     std::int32_t memoryCapacity)
{
    // The order of these pairs is the order of the stored list, so the backpack is at index 0 and
    // memory at 2.
    for (auto [zone, capacity] :
         {std::pair{DropZoneType::Backpack, backpackCapacity}, std::pair{DropZoneType::Pouch, pouchCapacity},
          std::pair{DropZoneType::Memory, memoryCapacity}})
        ContainerSaveDatas.push_back(std::make_shared<InventoryContainerSaveData>(
            zone, std::vector<std::shared_ptr<CardSaveData>>{}, capacity));
}

PlayerCardsSaveData PlayerCardsSaveData::CreateNew(std::int32_t backpackCapacity, std::int32_t pouchCapacity,
                                                   std::int32_t memoryCapacity)
{
    PlayerCardsSaveData cards;
    cards.inventorySaveData =
        std::make_shared<InventorySaveData>(backpackCapacity, pouchCapacity, memoryCapacity);
    // Inside this class the plain name means the member, so the type needs its namespace.
    cards.EquipmentSaveData = std::make_shared<SaveLoadLogic::EquipmentSaveData>();
    return cards;
}

} // namespace Cindervault::SaveLoadLogic
