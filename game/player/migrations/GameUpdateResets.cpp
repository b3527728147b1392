/*
 * Edits the stored dungeon and quest keys and the hero's card records in place; the caller picks
 * the steps and writes the card records to file.
 */
#include "game/player/migrations/GameUpdateResets.h"

#include "engine/storage/Prefs.h"
#include "game/foundation/PrefsNames.h"
#include "game/player/cards/EquipmentSaveDataExtensions.h"
#include "game/player/cards/InventorySaveDataExtensions.h"

namespace Cindervault::Utils::GameUpdate
{

using GlobalEnums::DropZoneType;

void GameUpdateResets::ClearDungeonPrefs(Engine::Prefs& prefs)
{
    // Written as 0, not deleted, so a reader finds 0 whatever default it passes; for the keys
    // deleted below, the reader's own default applies.
    prefs.SetInt(PrefsNames::CurrentDungeonLevel, 0);
    prefs.SetInt(PrefsNames::CurrentRoomId, 0);
    for (const char* key :
         {PrefsNames::LastShowedQuotesLevel, PrefsNames::PassedRoomsList, PrefsNames::VisitedNPCsList,
          PrefsNames::BossRootKeySave, PrefsNames::BossImpactKeySave})
        prefs.DeleteKey(key);
}

void GameUpdateResets::ClearQuestPrefs(Engine::Prefs& prefs)
{
    for (const char* key :
         {PrefsNames::CompletedQuestsList, PrefsNames::ClaimedQuestsList, PrefsNames::QueuedQuestsList})
        prefs.DeleteKey(key);
}

void GameUpdateResets::ClearInventoryContainers(SaveLoadLogic::InventorySaveData& inventory)
{
    // Zones other than these three keep their cards.
    for (auto zone : {DropZoneType::Backpack, DropZoneType::Pouch, DropZoneType::Memory})
        SaveLoadLogic::InventorySaveDataExtensions::ClearCards(inventory, zone);
}

void GameUpdateResets::RemoveAllArmor(SaveLoadLogic::EquipmentSaveData& equipment)
{
    equipment.ArmorSaveDatas.clear();
}

void GameUpdateResets::RemoveOneWeapon(SaveLoadLogic::EquipmentSaveData& equipment)
{
    // The weapon's own fields tell RemoveWeapon what to take off. With only the right hand filled,
    // that weapon goes; with both hands empty nothing happens.
    const auto weapon = equipment.LeftHandWeapon ? equipment.LeftHandWeapon : equipment.RightHandWeapon;
    if (weapon)
        SaveLoadLogic::EquipmentSaveDataExtensions::RemoveWeapon(equipment, weapon->HandArrangement,
                                                                 weapon->CardHandType, weapon->CardId);
}

} // namespace Cindervault::Utils::GameUpdate
