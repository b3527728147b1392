/*
 * Checks that DeepCopy gives a save record that is equal to its source and fully detached from it.
 * A builder fills a record, its serialized bytes are kept as the reference, and the copy must
 * produce the same bytes both right after copying and after the source has been edited in many
 * places. Pointer and type checks cover what the tests want stated directly: objects shared inside
 * a record and cards held through a base pointer. Since bytes are the measure, a field counts only
 * if the serializer writes it.
 */
#include "game/player/saveload/SaveDataCopy.h"
#include "game/player/save/SaveRecordCodec.h"
#include "support/SaveRecordFixtures.h"

#include <gtest/gtest.h>

using namespace Cindervault::SaveLoadLogic;
using namespace Cindervault::GlobalEnums;

namespace
{

// Moves values away from those of a new profile, so a field the copy left at its default would
// change the bytes.
ProfileSaveData BusyProfile()
{
    auto profile = ProfileSaveData::CreateNew("en_US");
    profile.ExpAmount = 120;
    profile.PerkSaveData->SecondPerk->PerkType = PlayerPerkType::Genius;
    profile.CompleteTutorial(Cindervault::Tutorial::TutorialType::ShopTutorial);
    profile.SaveActiveQuestData(12, 3);
    profile.AddAttributeUpgradeSave(PlayerAttributeType::Health, "25");
    return profile;
}

PlayerCardsSaveData BusyCards()
{
    auto cards = PlayerCardsSaveData::CreateNew(10, 4, 12);
    SaveRecordFixtures::AddOneCardOfEachKind(cards, CardType::Memory, 3, 8, 9);
    // One weapon object fills both hands, which gives the copy a shared pointer to preserve.
    SaveRecordFixtures::EquipTwoHandedWeapon(cards, 7);
    cards.EquipmentSaveData->ArmorSaveDatas.push_back(
        std::make_shared<ArmorCardSaveData>(CardType::Armor, 30, CardBodyType::Boots));
    cards.DeckCardsId = {1, 1, 5};
    return cards;
}

// The copy is what a worker serialises while the game goes on: it must write exactly what the original
// held at copy time, keep the sharing the file format stores, and see none of the later changes.
TEST(SaveDataCopyTest, ProfileCopyKeepsSharingAndIgnoresLaterChanges)
{
    auto original = BusyProfile();
    const auto before = Serialize(original);
    auto copy = DeepCopy(original);
    EXPECT_EQ(Serialize(copy), before);
    // Compares addresses, not contents: the second perk must be the very object in the list's slot
    // 1, not an equal twin.
    EXPECT_EQ(copy.PerkSaveData->AllPerks.at(1), copy.PerkSaveData->SecondPerk);

    // These edits go through pointers into nested objects. A copy that had duplicated only the
    // pointers would change along with them.
    original.PerkSaveData->SecondPerk->UnlockLevel = 40;
    original.PerkSaveData->AllPerks[0]->PerkType = PlayerPerkType::None;
    original.SettingsSaveData->IsMusicOn = false;
    original.ActiveQuestSaveData->CurrentProgress = 99;
    original.StatsSaveDatas->at(0).Level = 5;
    original.AddAttributeUpgradeSave(PlayerAttributeType::Health, "1");
    original.UnCompleteTutorial(Cindervault::Tutorial::TutorialType::ShopTutorial);
    EXPECT_EQ(Serialize(copy), before);
}

TEST(SaveDataCopyTest, CardCopyKeepsKindsAndTheTwoHandedWeaponAndIgnoresLaterChanges)
{
    auto original = BusyCards();
    const auto before = Serialize(original);
    auto copy = DeepCopy(original);
    EXPECT_EQ(Serialize(copy), before);
    EXPECT_EQ(copy.EquipmentSaveData->RightHandWeapon, copy.EquipmentSaveData->LeftHandWeapon);
    const auto& backpack = copy.inventorySaveData->ContainerSaveDatas[0]->Cards;
    // The cards are held by base pointer, so copying them as the base type would lose the weapon
    // and armor parts; the casts would then give null.
    EXPECT_NE(dynamic_cast<const WeaponCardSaveData*>(backpack.at(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<const ArmorCardSaveData*>(backpack.at(2).get()), nullptr);

    original.EquipmentSaveData->RightHandWeapon->CardId = 70;
    // Empties the original's left hand only; the copy must keep both of its own references.
    original.EquipmentSaveData->LeftHandWeapon.reset();
    original.EquipmentSaveData->ArmorSaveDatas[0]->CardBodyType = CardBodyType::None;
    original.inventorySaveData->ContainerSaveDatas[0]->Cards[0]->CardId = 33;
    original.inventorySaveData->ContainerSaveDatas[1]->AdditionalCardsAmount = 2;
    original.inventorySaveData->ContainerSaveDatas.pop_back();
    original.DeckCardsId.push_back(6);
    EXPECT_EQ(Serialize(copy), before);
}

TEST(SaveDataCopyTest, EmptyRecordsCopyAsEmpty)
{
    // Built by default rather than by CreateNew, so copying must also cope with parts that were
    // never filled in.
    ProfileSaveData emptyProfile;
    PlayerCardsSaveData emptyCards;
    EXPECT_EQ(Serialize(DeepCopy(emptyProfile)), Serialize(emptyProfile));
    EXPECT_EQ(Serialize(DeepCopy(emptyCards)), Serialize(emptyCards));
}

} // namespace
