/*
 * Shows the single card in the way and carries out the player's choice for it. Initialize stores
 * the save data and fills the matching view; both choices then equip the new card, take it out of
 * its old zone and pool it. Moving adds a room check before and a spawn into the backpack, while
 * discarding needs neither.
 */
#include "game/windows/EquipmentReplaceWindowOneItemContainer.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "game/battle/cards/CardBase.h"

namespace Cindervault::UI
{

using GlobalEnums::DropZoneType;

void EquipmentReplaceWindowOneItemContainer::Initialize(
    std::shared_ptr<const SaveLoadLogic::CardSaveData> saveData)
{
    _curSaveData = std::move(saveData);
    auto weapon = std::dynamic_pointer_cast<const SaveLoadLogic::WeaponCardSaveData>(_curSaveData);
    auto armor = std::dynamic_pointer_cast<const SaveLoadLogic::ArmorCardSaveData>(_curSaveData);
    // Both views sit in the same place, so the one that does not match is switched off.
    if (_itemWeapon)
        _itemWeapon->Object().SetActive(weapon != nullptr);
    if (_itemArmor)
        _itemArmor->Object().SetActive(weapon == nullptr && armor != nullptr);
    if (weapon && _itemWeapon)
        Engine::Forget(_itemWeapon->SetupWeapon(std::move(weapon)));
    else if (armor && _itemArmor)
        Engine::Forget(_itemArmor->SetupArmor(std::move(armor)));
}

bool EquipmentReplaceWindowOneItemContainer::OnMoveToBackPack(GameLogic::Cards::CardBase& card,
                                                              GlobalEnums::DirectionType handArrangement)
{
    if (!_curSaveData)
        return false;
    // A card from the backpack frees its own place there.
    if (!IsFromBackpack(card) && !HasBackpackRoom(1))
        return false;
    if (!Equip(card, handArrangement))
        return false;
    // The new card leaves first: from a full backpack of 10 it drops the count to 9, and the
    // replaced card then fits as the tenth.
    LeaveInitialZone(card);
    SpawnToBackpack(*_curSaveData);
    // The target is where the replaced card went, not the new one.
    ReturnCardAndFireZoneChanged(card, DropZoneType::Backpack);
    return true;
}

bool EquipmentReplaceWindowOneItemContainer::OnDiscard(GameLogic::Cards::CardBase& card,
                                                       GlobalEnums::DirectionType handArrangement)
{
    if (!Equip(card, handArrangement))
        return false;
    LeaveInitialZone(card);
    // None, because the replaced card lands in no zone.
    ReturnCardAndFireZoneChanged(card, DropZoneType::None);
    return true;
}

} // namespace Cindervault::UI
