#include "game/player/save/SaveRecordCodec.h"

#include <benchmark/benchmark.h>

using namespace Cindervault::SaveLoadLogic;
using namespace Cindervault::GlobalEnums;

namespace
{

// A late-game profile: every list filled, all three perks chosen, every tutorial done.
ProfileSaveData FullProfile()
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
    profile.AddAttributeUpgradeSave(PlayerAttributeType::Energy, "40");
    return profile;
}

// Full containers, a two-handed weapon, a full armour set and a large deck.
PlayerCardsSaveData FullCards()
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
    auto weapon = std::make_shared<WeaponCardSaveData>(DirectionType::Right, CardType::Weapon, 7, CardHandType::TwoHanded);
    cards.EquipmentSaveData->RightHandWeapon = weapon;
    cards.EquipmentSaveData->LeftHandWeapon = weapon;
    for (int part = 1; part <= 8; ++part)
        cards.EquipmentSaveData->ArmorSaveDatas.push_back(
            std::make_shared<ArmorCardSaveData>(CardType::Armor, 300 + part, static_cast<CardBodyType>(part)));
    for (int i = 0; i < 60; ++i)
        cards.DeckCardsId.push_back(600 + i % 20);
    return cards;
}

void BM_SerializeProfile(benchmark::State& state)
{
    auto profile = FullProfile();
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        auto file = Serialize(profile);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerializeProfile);

void BM_DeserializeProfile(benchmark::State& state)
{
    auto file = Serialize(FullProfile());
    for (auto _ : state)
    {
        auto profile = DeserializeProfile(file);
        benchmark::DoNotOptimize(profile);
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_DeserializeProfile);

void BM_SerializeCards(benchmark::State& state)
{
    auto cards = FullCards();
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        auto file = Serialize(cards);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerializeCards);

void BM_DeserializeCards(benchmark::State& state)
{
    auto file = Serialize(FullCards());
    for (auto _ : state)
    {
        auto cards = DeserializePlayerCards(file);
        benchmark::DoNotOptimize(cards);
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_DeserializeCards);

} // namespace
