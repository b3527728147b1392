/*
 * Reads two stored save files from the source tree as raw bytes, decodes each into its record,
 * checks a few fields and serializes the record again. The final comparison is against the same
 * bytes that were read, so a field the checks skip still has to survive the round trip.
 */
#include "game/player/save/SaveRecordCodec.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace Cindervault::SaveLoadLogic;
using namespace Cindervault::GlobalEnums;
using Cindervault::Tutorial::TutorialType;

namespace
{

// A file that cannot be opened yields no characters and so an empty vector, which the tests must
// rule out before decoding.
std::vector<std::uint8_t> Fixture(const char* name)
{
    std::ifstream in(TestSupport::SourceDir() / "tests/fixtures/nrbf" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// Files written by an earlier build must keep loading, and the writer must keep laying them out the same way.
TEST(SaveFixture, StoredProfileLoadsAndWritesBackByteForByte)
{
    auto file = Fixture("profile.save");
    ASSERT_FALSE(file.empty());
    auto profile = DeserializeProfile(file);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->PlayerName, "@abcd");
    EXPECT_EQ(profile->PlayerLevel, 3);
    EXPECT_EQ(profile->PlayerClass, PlayerClassType::Knight);
    EXPECT_EQ(profile->GoldAmount, "1.5K");
    // Lists and settings that are absent stay absent after loading; defaults filled in here would
    // also change the bytes written back.
    EXPECT_FALSE(profile->StatsSaveDatas);
    EXPECT_FALSE(profile->SettingsSaveData);
    // A tutorial value this build does not know is kept, not dropped.
    EXPECT_EQ(*profile->CompletedTutorials,
              (std::vector{TutorialType::ShopTutorial, static_cast<TutorialType>(42)}));
    ASSERT_EQ(profile->PerkSaveData->AllPerks.size(), 2u);
    // Compares pointers: the list entry and the slot must be one shared object, not two equal
    // copies.
    EXPECT_EQ(profile->PerkSaveData->AllPerks[0], profile->PerkSaveData->FirstPerk);
    EXPECT_EQ(profile->PerkSaveData->FirstPerk->PerkType, PlayerPerkType::Genius);
    EXPECT_EQ(profile->PerkSaveData->ThirdPerk, nullptr);
    EXPECT_EQ(Serialize(*profile), file);
}

TEST(SaveFixture, StoredCardsLoadAndWriteBackByteForByte)
{
    auto file = Fixture("cards.save");
    ASSERT_FALSE(file.empty());
    auto cards = DeserializePlayerCards(file);
    ASSERT_TRUE(cards);
    // Needed before the comparison below, since two null hands would also be equal.
    ASSERT_TRUE(cards->EquipmentSaveData->RightHandWeapon);
    EXPECT_EQ(cards->EquipmentSaveData->RightHandWeapon, cards->EquipmentSaveData->LeftHandWeapon);
    ASSERT_EQ(cards->inventorySaveData->ContainerSaveDatas.size(), 1u);
    const auto& backpack = cards->inventorySaveData->ContainerSaveDatas[0]->Cards;
    ASSERT_EQ(backpack.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ArmorCardSaveData>(backpack[0]));
    // The repeated id 2 must be kept, in its place.
    EXPECT_EQ(cards->DeckCardsId, (std::vector{1, 2, 2}));
    EXPECT_EQ(Serialize(*cards), file);
}
