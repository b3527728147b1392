#pragma once

#include "game/player/save/SaveRecordCodec.h"

#include <memory>

// Records shared by the save benchmarks, so the codec and the save services are measured on the same data.
namespace SaveBench
{

using namespace Cindervault::SaveLoadLogic;
using namespace Cindervault::GlobalEnums;

// A late-game profile: every list filled, all three perks chosen, every tutorial done.
inline ProfileSaveData LateGameProfile()
{
    auto profile = ProfileSaveData::CreateNew("en_US");
    profile.PlayerLevel = 42;
    profile.GoldAmount = "12.5AA";
    for (auto& stat : *profile.StatsSaveDatas)
        stat.Level = 7;
    for (const auto& slot : profile.PerkSaveData->AllPerks)
        slot->PerkType = PlayerPerkType::Genius;
    for (int tutorial = 0; tutorial <= 9; ++tutorial)
        profile.CompleteTutorial(static_cast<Cindervault::Tutorial::TutorialType>(tutorial));
    profile.SaveActiveQuestData(12, 3);
    profile.AddAttributeUpgradeSave(PlayerAttributeType::Health, "250");
    profile.AddAttributeUpgradeSave(PlayerAttributeType::Mana, "40");
    return profile;
}

// Full containers, a two-handed weapon, a full armour set and a large deck.
inline PlayerCardsSaveData FullCards()
{
    auto cards = PlayerCardsSaveData::CreateNew(24, 12, 40);
    int id = 100;
    for (const auto& container : cards.inventorySaveData->ContainerSaveDatas)
        for (int i = 0; i < container->MaxCardsAmount; ++i)
        {
            if (i % 3 == 1)
                container->Cards.push_back(std::make_shared<WeaponCardSaveData>(
                    DirectionType::Right, CardType::Weapon, id++, CardHandType::OneHanded));
            else if (i % 3 == 2)
                container->Cards.push_back(
                    std::make_shared<ArmorCardSaveData>(CardType::Armor, id++, CardBodyType::Boots));
            else
                container->Cards.push_back(std::make_shared<CardSaveData>(CardType::Memory, id++));
        }
    auto weapon = std::make_shared<WeaponCardSaveData>(DirectionType::Right, CardType::Weapon, 7,
                                                       CardHandType::TwoHanded);
    cards.EquipmentSaveData->RightHandWeapon = weapon;
    cards.EquipmentSaveData->LeftHandWeapon = weapon;
    for (int part = 1; part <= 8; ++part)
        cards.EquipmentSaveData->ArmorSaveDatas.push_back(std::make_shared<ArmorCardSaveData>(
            CardType::Armor, 300 + part, static_cast<CardBodyType>(part)));
    for (int i = 0; i < 60; ++i)
        cards.DeckCardsId.push_back(600 + i % 20);
    return cards;
}

} // namespace SaveBench
