#pragma once

#include "game/player/save/PlayerCardsSaveData.h"

#include <memory>

// Building blocks for the card records the save tests write and copy. The card kinds and the shared
// two-handed weapon are where the file format does the most work, so every such test wants them.
namespace SaveRecordFixtures
{

// One card of each record kind, in this order, in the first container: plain, weapon, armour.
inline void AddOneCardOfEachKind(Cindervault::SaveLoadLogic::PlayerCardsSaveData& cards,
                                 Cindervault::GlobalEnums::CardType plainType, int plainId, int weaponId,
                                 int armorId)
{
    using namespace Cindervault::SaveLoadLogic;
    using namespace Cindervault::GlobalEnums;
    auto& backpack = cards.inventorySaveData->ContainerSaveDatas[0]->Cards;
    backpack.push_back(std::make_shared<CardSaveData>(plainType, plainId));
    backpack.push_back(std::make_shared<WeaponCardSaveData>(DirectionType::Left, CardType::Weapon, weaponId,
                                                            CardHandType::OneHanded));
    backpack.push_back(std::make_shared<ArmorCardSaveData>(CardType::Armor, armorId, CardBodyType::Boots));
}

// Both hands hold the one record, as the game equips a two-handed weapon.
inline void EquipTwoHandedWeapon(Cindervault::SaveLoadLogic::PlayerCardsSaveData& cards, int weaponId)
{
    using namespace Cindervault::SaveLoadLogic;
    using namespace Cindervault::GlobalEnums;
    auto twoHanded = std::make_shared<WeaponCardSaveData>(DirectionType::Right, CardType::Weapon, weaponId,
                                                          CardHandType::TwoHanded);
    cards.EquipmentSaveData->RightHandWeapon = twoHanded;
    cards.EquipmentSaveData->LeftHandWeapon = twoHanded;
}

} // namespace SaveRecordFixtures
