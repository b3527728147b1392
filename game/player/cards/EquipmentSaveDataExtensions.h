#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/player/save/PlayerCardsSaveData.h"

#include <memory>
#include <vector>

namespace Cindervault::SaveLoadLogic
{

// The record operations of the equipment: a weapon slot per hand, one armour slot per body part. A
// two-handed weapon is one record held by both hands. None of them saves.
class EquipmentSaveDataExtensions
{
public:
    using Weapons = std::vector<std::shared_ptr<WeaponCardSaveData>>;

    // Right hand first; a two-handed weapon alone.
    static Weapons GetCurrentWeapon(const EquipmentSaveData& equipment);
    static std::shared_ptr<ArmorCardSaveData> GetBodyTypeArmor(const EquipmentSaveData& equipment,
                                                               GlobalEnums::CardBodyType bodyType);
    static bool TryAddWeapon(EquipmentSaveData& equipment, GlobalEnums::CardHandType handType, int cardId,
                             Weapons& blockingWeapons, GlobalEnums::DirectionType handArrangement);
    static bool TryAddOneHandedWeapon(EquipmentSaveData& equipment, int cardId, Weapons& blockingWeapons,
                                      GlobalEnums::DirectionType handArrangement);
    static bool TryAddTwoHandedWeapon(EquipmentSaveData& equipment, int cardId, Weapons& blockingWeapons);
    static void RemoveWeapon(EquipmentSaveData& equipment, GlobalEnums::DirectionType handArrangement,
                             GlobalEnums::CardHandType handType, int cardId);
    static bool TryAddArmor(EquipmentSaveData& equipment, GlobalEnums::CardBodyType bodyType, int cardId,
                            std::shared_ptr<ArmorCardSaveData>& blockingArmor);
    static void RemoveArmor(EquipmentSaveData& equipment, GlobalEnums::CardBodyType bodyType, int cardId);
};

} // namespace Cindervault::SaveLoadLogic
