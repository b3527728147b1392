/*
 * Changes and queries the equipment record: who holds which weapon, and which armour covers which
 * body part. The TryAdd methods fill a free slot and return true, or change nothing, return false
 * and hand back the records in the way, so a caller can remove those and try again. Weapons go
 * through TryAddWeapon, which picks the one-handed or two-handed rule. A two-handed weapon is
 * stored as the same shared record in both hands, and the other methods rely on that when they
 * look only at the right hand.
 */
#include "game/player/cards/EquipmentSaveDataExtensions.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Cindervault::SaveLoadLogic
{

using GlobalEnums::CardBodyType;
using GlobalEnums::CardHandType;
using GlobalEnums::CardType;
using GlobalEnums::DirectionType;

namespace
{

// An empty hand counts as not two-handed, so callers need no null check of their own.
bool IsTwoHanded(const std::shared_ptr<WeaponCardSaveData>& weapon)
{
    return weapon && weapon->CardHandType == CardHandType::TwoHanded;
}

} // namespace

EquipmentSaveDataExtensions::Weapons
EquipmentSaveDataExtensions::GetCurrentWeapon(const EquipmentSaveData& equipment)
{
    // Returned as a single entry; collecting both hands would list the shared record twice.
    if (IsTwoHanded(equipment.RightHandWeapon))
        return {equipment.RightHandWeapon};
    Weapons weapons;
    if (equipment.RightHandWeapon)
        weapons.push_back(equipment.RightHandWeapon);
    if (equipment.LeftHandWeapon)
        weapons.push_back(equipment.LeftHandWeapon);
    return weapons;
}

std::shared_ptr<ArmorCardSaveData>
EquipmentSaveDataExtensions::GetBodyTypeArmor(const EquipmentSaveData& equipment, CardBodyType bodyType)
{
    // Null entries are skipped and the first match wins. The result shares ownership with the
    // record, so a change made through it changes the equipment itself.
    for (const auto& armor : equipment.ArmorSaveDatas)
        if (armor && armor->CardBodyType == bodyType)
            return armor;
    return nullptr;
}

bool EquipmentSaveDataExtensions::TryAddWeapon(EquipmentSaveData& equipment, CardHandType handType,
                                               int cardId, Weapons& blockingWeapons,
                                               DirectionType handArrangement)
{
    // Cleared up front, so entries left from an earlier attempt never mix with this one's and a
    // success leaves the list empty.
    blockingWeapons.clear();
    if (handType == CardHandType::OneHanded)
        return TryAddOneHandedWeapon(equipment, cardId, blockingWeapons, handArrangement);
    return TryAddTwoHandedWeapon(equipment, cardId, blockingWeapons);
}

bool EquipmentSaveDataExtensions::TryAddOneHandedWeapon(EquipmentSaveData& equipment, int cardId,
                                                        Weapons& blockingWeapons,
                                                        DirectionType handArrangement)
{
    const bool isRight = handArrangement == DirectionType::Right;
    const bool isLeft = handArrangement == DirectionType::Left;
    // Any direction other than Right or Left means the caller has no preference: the right hand is
    // tried first, then the left.
    const bool isExplicit = isRight || isLeft;
    if ((!isExplicit || isRight) && !equipment.RightHandWeapon)
    {
        equipment.RightHandWeapon = std::make_shared<WeaponCardSaveData>(
            DirectionType::Right, CardType::Weapon, cardId, CardHandType::OneHanded);
        return true;
    }
    // Without a preference this is reached only when the right hand is taken. With Right asked for
    // it is skipped, so a free left hand is not used in its place.
    if ((!isExplicit || isLeft) && !equipment.LeftHandWeapon)
    {
        equipment.LeftHandWeapon = std::make_shared<WeaponCardSaveData>(DirectionType::Left, CardType::Weapon,
                                                                        cardId, CardHandType::OneHanded);
        return true;
    }
    // The two-handed weapon fills both slots, so it blocks whichever hand was asked for, and it is
    // reported once although two slots hold it.
    if (IsTwoHanded(equipment.RightHandWeapon))
    {
        blockingWeapons.push_back(equipment.RightHandWeapon);
        return false;
    }
    // Only hands that were candidates are reported. With Left asked for and both hands full, the
    // left weapon alone is the blocker; with no preference, both are.
    if (equipment.RightHandWeapon && (isRight || !isExplicit))
        blockingWeapons.push_back(equipment.RightHandWeapon);
    if (equipment.LeftHandWeapon && (isLeft || !isExplicit))
        blockingWeapons.push_back(equipment.LeftHandWeapon);
    return false;
}

bool EquipmentSaveDataExtensions::TryAddTwoHandedWeapon(EquipmentSaveData& equipment, int cardId,
                                                        Weapons& blockingWeapons)
{
    if (!equipment.RightHandWeapon && !equipment.LeftHandWeapon)
    {
        // One record goes into both slots, so either hand reads as occupied and a change to the
        // weapon shows in both.
        auto weapon = std::make_shared<WeaponCardSaveData>(DirectionType::Right, CardType::Weapon, cardId,
                                                           CardHandType::TwoHanded);
        equipment.RightHandWeapon = weapon;
        equipment.LeftHandWeapon = weapon;
        return true;
    }
    // Leaves before the per-hand checks below, which would add the shared record twice.
    if (IsTwoHanded(equipment.RightHandWeapon))
    {
        blockingWeapons.push_back(equipment.RightHandWeapon);
        return false;
    }
    if (equipment.RightHandWeapon)
        blockingWeapons.push_back(equipment.RightHandWeapon);
    if (equipment.LeftHandWeapon)
        blockingWeapons.push_back(equipment.LeftHandWeapon);
    return false;
}

void EquipmentSaveDataExtensions::RemoveWeapon(EquipmentSaveData& equipment, DirectionType handArrangement,
                                               CardHandType handType, int cardId)
{
    // Both slots are released together, because emptying one would leave the other still holding
    // the weapon and blocking the next. This path looks at neither the side nor the card id, so
    // handType has to match what is held.
    if (handType == CardHandType::TwoHanded)
    {
        equipment.RightHandWeapon.reset();
        equipment.LeftHandWeapon.reset();
        return;
    }
    switch (handArrangement)
    {
    case DirectionType::Right:
        // The id must match as well as the side: asking to remove card 7 while the right hand
        // holds card 9 leaves the hand as it is.
        if (equipment.RightHandWeapon && equipment.RightHandWeapon->CardId == cardId)
            equipment.RightHandWeapon.reset();
        break;
    case DirectionType::Left:
        if (equipment.LeftHandWeapon && equipment.LeftHandWeapon->CardId == cardId)
            equipment.LeftHandWeapon.reset();
        break;
    case DirectionType::None:
        Engine::Log::Error(
            "Trying to remove weapon without providing arrangement side. No weapon will be removed!");
        break;
    default:
        break;
    }
}

bool EquipmentSaveDataExtensions::TryAddArmor(EquipmentSaveData& equipment, CardBodyType bodyType, int cardId,
                                              std::shared_ptr<ArmorCardSaveData>& blockingArmor)
{
    // The result doubles as the answer to the caller: the armour already on that body part, or
    // null when the slot is free and the new card goes in.
    blockingArmor = GetBodyTypeArmor(equipment, bodyType);
    if (blockingArmor)
        return false;
    equipment.ArmorSaveDatas.push_back(
        std::make_shared<ArmorCardSaveData>(CardType::Armor, cardId, bodyType));
    return true;
}

void EquipmentSaveDataExtensions::RemoveArmor(EquipmentSaveData& equipment, CardBodyType bodyType, int cardId)
{
    // Body part and card id must both match, so a request for a card that is no longer worn
    // changes nothing. The entries after the erased one keep their order.
    auto found =
        std::ranges::find_if(equipment.ArmorSaveDatas, [&](const auto& armor)
                             { return armor && armor->CardBodyType == bodyType && armor->CardId == cardId; });
    if (found != equipment.ArmorSaveDatas.end())
        equipment.ArmorSaveDatas.erase(found);
}

} // namespace Cindervault::SaveLoadLogic
