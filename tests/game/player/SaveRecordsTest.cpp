/*
 * Checks the save records in memory, without reading or writing a file. One group looks at what
 * CreateNew builds for a profile and for a card collection, another at how Initialize completes a
 * profile that lacks some lists. The rest edit a profile through its change, add and complete
 * methods and then read the public fields back, to show which entry was touched, which was
 * appended and which was left alone.
 */
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"

#include <gtest/gtest.h>

using namespace Cindervault::SaveLoadLogic;
using namespace Cindervault::GlobalEnums;
using Cindervault::Tutorial::TutorialType;

namespace
{

// Lower-case hexadecimal in groups of 8-4-4-4-12.
bool IsGuidText(const std::string& text)
{
    // 32 digits and 4 dashes make 36 characters; with the length settled first, the loop only has
    // to judge each position.
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Each dash follows its group: 8, then 8+1+4 = 13, 13+1+4 = 18 and 18+1+4 = 23.
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = text[i];
        // At a dash position anything but a dash fails; elsewhere anything but a digit or a to f
        // fails, so upper-case digits are refused.
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

// A new profile has its lists present from the start, even those with nothing in them, and takes
// its language from the argument.
TEST(ProfileSaveData, NewProfileStartsAsAFreshHero)
{
    auto profile = ProfileSaveData::CreateNew("de_DE");

    EXPECT_EQ(profile.PlayerLevel, 1);
    EXPECT_EQ(profile.PlayerClass, PlayerClassType::Base);
    EXPECT_EQ(profile.GoldAmount, "0");
    EXPECT_EQ(profile.CrystalsAmount, 0);
    EXPECT_EQ(profile.ExpAmount, 0);
    EXPECT_EQ(profile.ActiveQuestSaveData, nullptr);
    ASSERT_TRUE(profile.AttributeSaveDatas);
    ASSERT_EQ(profile.AttributeSaveDatas->size(), 3u);
    const std::pair<PlayerAttributeType, const char*> vitals[] = {{PlayerAttributeType::Health, "100"},
                                                                  {PlayerAttributeType::Mana, "10"},
                                                                  {PlayerAttributeType::Energy, "10"}};
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ((*profile.AttributeSaveDatas)[i].AttributeType, vitals[i].first);
        EXPECT_EQ((*profile.AttributeSaveDatas)[i].AttributeValue, vitals[i].second);
    }
    ASSERT_TRUE(profile.StatsSaveDatas);
    ASSERT_EQ(profile.StatsSaveDatas->size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
    {
        // The ten stats come in the order of their numeric values, so index 0 holds value 1 and
        // index 9 holds value 10.
        EXPECT_EQ(ToInt((*profile.StatsSaveDatas)[i].StatType), static_cast<int>(i + 1));
        EXPECT_EQ((*profile.StatsSaveDatas)[i].Level, 0);
    }
    ASSERT_TRUE(profile.PerkSaveData);
    const auto& perks = *profile.PerkSaveData;
    ASSERT_EQ(perks.AllPerks.size(), 3u);
    // The three slots and the list share the same objects, so a perk changed through a slot is
    // changed in the list too. An unused slot is an object of type None, not a null pointer.
    EXPECT_EQ(perks.AllPerks[0], perks.FirstPerk);
    EXPECT_EQ(perks.AllPerks[1], perks.SecondPerk);
    EXPECT_EQ(perks.AllPerks[2], perks.ThirdPerk);
    for (const auto& slot : perks.AllPerks)
        EXPECT_EQ(slot->PerkType, PlayerPerkType::None);
    // Present but without entries, unlike the three zero entries that Initialize gives a profile
    // lacking this list.
    ASSERT_TRUE(profile.AttributeUpgradeSaves());
    EXPECT_TRUE(profile.AttributeUpgradeSaves()->empty());
    ASSERT_TRUE(profile.CompletedTutorials);
    EXPECT_TRUE(profile.CompletedTutorials->empty());
    ASSERT_TRUE(profile.SettingsSaveData);
    EXPECT_TRUE(profile.SettingsSaveData->IsSoundOn);
    EXPECT_TRUE(profile.SettingsSaveData->IsMusicOn);
    EXPECT_FALSE(profile.SettingsSaveData->IsRateRewardReceived);
    EXPECT_EQ(profile.SettingsSaveData->Language, "de_DE");

    EXPECT_TRUE(IsGuidText(profile.UserID)) << profile.UserID;
    // The default name is built from the id: one that begins with 3f9a gives @3f9a.
    EXPECT_EQ(profile.PlayerName, "@" + profile.UserID.substr(0, 4));
    // A second profile must get another id, which a constant or one derived from fixed data would
    // fail.
    EXPECT_NE(ProfileSaveData::CreateNew("en_US").UserID, profile.UserID);
}

// Initialize fills in a list only when it is absent. The settings and the gold amount are not
// lists it completes, so they come out as they went in.
TEST(ProfileSaveData, InitializeFillsOnlyTheListsALoadedProfileLacks)
{
    ProfileSaveData loaded;
    loaded.StatsSaveDatas.emplace(); // present but empty: stays as it is
    // Set to null explicitly, so that the check at the end does not depend on the member's
    // default.
    loaded.SettingsSaveData = nullptr;
    loaded.Initialize();

    EXPECT_TRUE(loaded.StatsSaveDatas->empty());
    ASSERT_TRUE(loaded.PerkSaveData);
    EXPECT_EQ(loaded.PerkSaveData->AllPerks.size(), 3u);
    EXPECT_EQ(loaded.PerkSaveData->AllPerks[1], loaded.PerkSaveData->SecondPerk);
    ASSERT_TRUE(loaded.AttributeSaveDatas);
    EXPECT_EQ(loaded.AttributeSaveDatas->size(), 3u);
    ASSERT_TRUE(loaded.AttributeUpgradeSaves());
    // The upgrade list gets one entry for each vital attribute, in the order Health, Mana, Energy,
    // all starting at 0.
    ASSERT_EQ(loaded.AttributeUpgradeSaves()->size(), 3u);
    const PlayerAttributeType order[] = {PlayerAttributeType::Health, PlayerAttributeType::Mana,
                                         PlayerAttributeType::Energy};
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ((*loaded.AttributeUpgradeSaves())[i].Type(), order[i]);
        EXPECT_EQ((*loaded.AttributeUpgradeSaves())[i].Value(), "0");
    }
    ASSERT_TRUE(loaded.CompletedTutorials);
    EXPECT_EQ(loaded.SettingsSaveData, nullptr);
    EXPECT_TRUE(loaded.GoldAmount.empty());
}

// Covers what each change or lookup does when the entry exists, when it is missing and when its
// type occurs twice.
TEST(ProfileSaveData, LookupsMatchTheFirstEntryOfATypeAndAppendWhenMissing)
{
    ProfileSaveData profile;
    // With two Health entries, the change to 4 must reach the first one (2 becomes 4) and leave
    // the second at 9. Stealth has no entry, so it is appended as the third.
    profile.StatsSaveDatas = std::vector<PlayerStatSaveData>{PlayerStatSaveData(PlayerStatType::Health, 2),
                                                             PlayerStatSaveData(PlayerStatType::Health, 9)};
    profile.ChangeStatSave(PlayerStatType::Health, 4);
    profile.ChangeStatSave(PlayerStatType::Stealth, 3);
    ASSERT_EQ(profile.StatsSaveDatas->size(), 3u);
    EXPECT_EQ((*profile.StatsSaveDatas)[0].Level, 4);
    EXPECT_EQ((*profile.StatsSaveDatas)[1].Level, 9);
    EXPECT_EQ((*profile.StatsSaveDatas)[2].StatType, PlayerStatType::Stealth);
    EXPECT_EQ((*profile.StatsSaveDatas)[2].Level, 3);

    // With no Mana entry the fallback 25 is returned. Once 7 is stored the same fallback is
    // ignored, and the single entry shows that reading and changing did not leave two behind.
    EXPECT_EQ(profile.GetAttributeSave(PlayerAttributeType::Mana, "25"), "25");
    profile.ChangeAttributeSave(PlayerAttributeType::Mana, "7");
    EXPECT_EQ(profile.GetAttributeSave(PlayerAttributeType::Mana, "25"), "7");
    EXPECT_EQ(profile.AttributeSaveDatas->size(), 1u);

    // Upgrades appear lazily; a first add stores the amount itself, later adds sum it.
    EXPECT_FALSE(profile.AttributeUpgradeSaves());
    // Reading an upgrade that does not exist creates the list and a Health entry of 0, so this
    // getter modifies the profile.
    EXPECT_EQ(profile.GetAttributeUpgradeSaveValue(PlayerAttributeType::Health), "0");
    EXPECT_EQ(profile.AttributeUpgradeSaves()->size(), 1u);
    profile.AddAttributeUpgradeSave(PlayerAttributeType::Energy, "5");
    profile.AddAttributeUpgradeSave(PlayerAttributeType::Energy, "2");
    // The amounts are text but are added as numbers: 5 and 2 give 7. The list then holds the
    // Health entry from the read above and one for Energy.
    EXPECT_EQ(profile.GetAttributeUpgradeSaveValue(PlayerAttributeType::Energy), "7");
    EXPECT_EQ(profile.AttributeUpgradeSaves()->size(), 2u);

    profile.SaveActiveQuestData(12, 3);
    // Keeps the pointer from the first save, to show that saving the same quest again updates that
    // object instead of replacing it; progress 4 is then visible through it.
    auto quest = profile.ActiveQuestSaveData;
    profile.SaveActiveQuestData(12, 4);
    EXPECT_EQ(profile.ActiveQuestSaveData, quest);
    EXPECT_EQ(quest->CurrentProgress, 4);
}

// The second ShopTutorial is ignored and keeps its first place. Removing PrologueStartTutorial
// closes the gap, and removing BossMeetTutorial, which was never completed, changes nothing.
TEST(ProfileSaveData, CompletedTutorialsKeepCompletionOrderWithoutRepeats)
{
    auto profile = ProfileSaveData::CreateNew("en_US");
    for (auto type : {TutorialType::ShopTutorial, TutorialType::PrologueStartTutorial,
                      TutorialType::ShopTutorial, TutorialType::FirstBattleTutorial})
        profile.CompleteTutorial(type);
    profile.UnCompleteTutorial(TutorialType::PrologueStartTutorial);
    profile.UnCompleteTutorial(TutorialType::BossMeetTutorial);
    EXPECT_EQ(*profile.CompletedTutorials,
              (std::vector{TutorialType::ShopTutorial, TutorialType::FirstBattleTutorial}));
}

TEST(PlayerCardsSaveData, NewCollectionsHaveThreeEmptyContainersAndNothingWorn)
{
    // Three different sizes, so that a mix-up between the arguments would show in the containers
    // below.
    auto cards = PlayerCardsSaveData::CreateNew(12, 6, 20);
    ASSERT_TRUE(cards.inventorySaveData);
    const auto& containers = cards.inventorySaveData->ContainerSaveDatas;
    ASSERT_EQ(containers.size(), 3u);
    const std::pair<DropZoneType, int> expected[] = {
        {DropZoneType::Backpack, 12}, {DropZoneType::Pouch, 6}, {DropZoneType::Memory, 20}};
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(containers[i]->InventoryZoneType, expected[i].first);
        EXPECT_EQ(containers[i]->MaxCardsAmount, expected[i].second);
        EXPECT_EQ(containers[i]->AdditionalCardsAmount, 0);
        EXPECT_TRUE(containers[i]->Cards.empty());
    }
    // The equipment record itself exists; it is its hands that are null and its armor list that
    // has no entries.
    ASSERT_TRUE(cards.EquipmentSaveData);
    EXPECT_EQ(cards.EquipmentSaveData->RightHandWeapon, nullptr);
    EXPECT_EQ(cards.EquipmentSaveData->LeftHandWeapon, nullptr);
    EXPECT_TRUE(cards.EquipmentSaveData->ArmorSaveDatas.empty());
    EXPECT_TRUE(cards.DeckCardsId.empty());
}
