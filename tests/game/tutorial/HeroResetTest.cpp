/*
 * Builds a levelled, wounded and well-stocked hero, applies HeroReset to it and checks what is
 * left. The fixture writes the state straight into the save, the services and the inventory, then
 * records selected signals in Heard, so the tests can compare both the final data and the order in
 * which the reset announced it. The tests differ in the options they pass: the defaults, the
 * variant that keeps memory and the right hand, and a two-handed weapon under both values of
 * KeepSecondWeapon. A separate table checks how the default player name is cut from a user id.
 */
#include "game/playerb/PlayerBRig.h"

#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/tutorial/HeroReset.h"

#include <gtest/gtest.h>

using namespace PlayerBTesting;
using Cindervault::SaveLoadLogic::ArmorCardSaveData;
using Cindervault::SaveLoadLogic::CardSaveData;
using Cindervault::SaveLoadLogic::InventorySaveDataExtensions;
using Cindervault::SaveLoadLogic::ProfileSaveData;
using Cindervault::SaveLoadLogic::WeaponCardSaveData;
using Cindervault::Tutorial::HeroReset;
namespace Events = Cindervault::GameEvents;

namespace
{

// A seasoned level-4 Knight with everything a reset must take away: a name, money, experience, spent
// vitals, a debuff, full containers, two weapons and armour.
class HeroResetTest : public ::testing::Test
{
protected:
    // The order matters: the player is loaded before anything touches the vitals or the save, and
    // the signal listeners come last so that what the setup fires is not recorded.
    HeroResetTest()
    {
        Rig.LoadPlayer(true);
        Rig.Vitals().Initialize();
        Rig.Debuffs().Start();

        auto& save = Rig.Save();
        save.UserID = "7f3a9c21";
        save.PlayerName = "Veteran";
        save.PlayerLevel = 4;
        save.PlayerClass = PlayerClassType::Knight;
        save.GoldAmount = "1.2M";
        save.CrystalsAmount = 35;
        save.ExpAmount = 75;
        // Level and class are already in the save here, so the refreshed config is that of the
        // level-4 Knight, and the signals below make the vitals take their maxima from it.
        Rig.Profile->RefreshPlayerConfig();
        for (auto vital :
             {PlayerAttributeType::Health, PlayerAttributeType::Mana, PlayerAttributeType::Energy})
            Rig.Bus.Fire(Events::MaxAttributeChangedSignal(vital));
        Rig.Vitals().ChangeAttribute(PlayerAttributeType::Health, std::string("-70"));
        Rig.Vitals().ChangeAttribute(PlayerAttributeType::Mana, std::string("-9"));
        Rig.Debuffs().AddDebuff(Storages::Datas::CardDebuffData(DebuffType::Bleeding, "5", 3, 0, 100));

        auto& inventory = Rig.PlayerCardsService->GetInventorySaveData();
        // 55 and 31 differ from the 1 and 4 that the first test expects after a reset, so a
        // capacity left untouched shows up.
        InventorySaveDataExtensions::SetContainerMaxCards(inventory, DropZoneType::Backpack, 55);
        InventorySaveDataExtensions::SetContainerMaxCards(inventory, DropZoneType::Pouch, 31);
        InventorySaveDataExtensions::AddCard(inventory, DropZoneType::Backpack, CardType::Armor, 200480);
        InventorySaveDataExtensions::AddCard(inventory, DropZoneType::Pouch, CardType::Potion, 200046);
        InventorySaveDataExtensions::AddCard(inventory, DropZoneType::Memory, CardType::Memory, 200007);
        auto& equipment = Rig.PlayerCardsService->GetEquipmentSaveData();
        // The two hands hold different ids, 200156 on the left and 200157 on the right, so a test
        // can tell which weapon stayed.
        equipment.LeftHandWeapon = std::make_shared<WeaponCardSaveData>(DirectionType::Left, CardType::Weapon,
                                                                        200156, CardHandType::OneHanded);
        equipment.RightHandWeapon = std::make_shared<WeaponCardSaveData>(
            DirectionType::Right, CardType::Weapon, 200157, CardHandType::OneHanded);
        equipment.ArmorSaveDatas.push_back(std::make_shared<ArmorCardSaveData>());
        Rig.PlayerCardsService->DeckCardsId() = {200007, 200008, 200009};

        // From here on Heard keeps one entry for each signal of these four types, in firing order.
        // The entries carry the attribute or zone, which lets a test pin the whole sequence with
        // one comparison.
        Rig.Bus.Subscribe<Events::PlayerLevelChangedSignal>([this] { Heard.push_back("level"); });
        Rig.Bus.Subscribe<Events::MaxAttributeChangedSignal>(
            [this](const Events::MaxAttributeChangedSignal& s)
            { Heard.push_back("max " + ToString(s.ChangedAttribute)); });
        Rig.Bus.Subscribe<Events::CardForceRemovedSignal>(
            [this](const Events::CardForceRemovedSignal& s)
            { Heard.push_back("removed " + ToString(s.ParentDropZone)); });
        Rig.Bus.Subscribe<Events::DropZoneMaxCardsChangedSignal>(
            [this](const Events::DropZoneMaxCardsChangedSignal& s)
            { Heard.push_back("capacity " + ToString(s.DropZone)); });
    }

    // Uses a new HeroReset for each call, injected from the rig's container before Apply. No frame
    // is run afterwards, so the tests rely on Apply having finished its work when it returns.
    void Reset(const HeroReset::Options& options)
    {
        HeroReset reset;
        reset.Inject(Rig.Ioc);
        reset.Apply(options);
    }

    std::pair<std::string, std::string> Vital(PlayerAttributeType type)
    {
        return Rig.Vitals().GetAttributeCurMax(type);
    }
    size_t Count(DropZoneType zone)
    {
        auto* cards = InventorySaveDataExtensions::GetContainerCards(
            Rig.PlayerCardsService->GetInventorySaveData(), zone);
        // A zone without a container counts as 0, the same as an empty one.
        return cards ? cards->size() : 0;
    }
    int Capacity(DropZoneType zone)
    {
        return InventorySaveDataExtensions::GetContainerMaxCards(
            Rig.PlayerCardsService->GetInventorySaveData(), zone);
    }

    // Dir must stay above Rig: members are built in declaration order and Rig takes its path, and
    // on the way out Rig is destroyed before the directory it was given.
    TempDir Dir;
    PlayerBRig Rig{Dir.Path()};
    std::vector<std::string> Heard;
};

TEST_F(HeroResetTest, TheStrikeDownLeavesAFreshBaseHeroWithTheDeckAsItWas)
{
    // Guards the setup: taking 70 off leaves 30, so health stood at 100 while its maximum was
    // already 130. Without a spent vital and a raised maximum, the 100 of 100 expected below would
    // prove nothing.
    ASSERT_EQ(Vital(PlayerAttributeType::Health), std::make_pair(std::string("30"), std::string("130")));

    // Default options empty the memory and both hands but leave the deck alone.
    Reset({});

    const auto& save = Rig.Save();
    // "@" followed by the first four characters of the user id 7f3a9c21.
    EXPECT_EQ(save.PlayerName, "@7f3a");
    EXPECT_EQ(save.PlayerLevel, 1);
    EXPECT_EQ(save.PlayerClass, PlayerClassType::Base);
    EXPECT_EQ(save.GoldAmount, "0");
    EXPECT_EQ(save.CrystalsAmount, 0);
    EXPECT_EQ(save.ExpAmount, 0);
    // An assertion rather than an expectation, because the next line dereferences the config.
    ASSERT_NE(Rig.Profile->GetPlayerConfig(), nullptr);
    EXPECT_EQ(Rig.Profile->GetPlayerConfig()->level, 1);
    // Full at the new level's maxima.
    EXPECT_EQ(Vital(PlayerAttributeType::Health), std::make_pair(std::string("100"), std::string("100")));
    EXPECT_EQ(Vital(PlayerAttributeType::Mana), std::make_pair(std::string("10"), std::string("10")));
    EXPECT_EQ(Vital(PlayerAttributeType::Energy), std::make_pair(std::string("10"), std::string("10")));
    EXPECT_TRUE(Rig.Debuffs().ActiveDebuffs().empty());

    EXPECT_EQ(Capacity(DropZoneType::Backpack), 1);
    EXPECT_EQ(Capacity(DropZoneType::Pouch), 4);
    EXPECT_EQ(Count(DropZoneType::Backpack), 0u);
    EXPECT_EQ(Count(DropZoneType::Pouch), 0u);
    EXPECT_EQ(Count(DropZoneType::Memory), 0u);
    const auto& equipment = Rig.PlayerCardsService->GetEquipmentSaveData();
    EXPECT_FALSE(equipment.LeftHandWeapon);
    EXPECT_FALSE(equipment.RightHandWeapon) << "the hero leaves the tutorial dungeon empty-handed";
    EXPECT_TRUE(equipment.ArmorSaveDatas.empty());
    EXPECT_EQ(Rig.PlayerCardsService->DeckCardsId(), (std::vector<int>{200007, 200008, 200009}));

    // The whole list is compared, so an extra, repeated or reordered signal fails too. Level comes
    // first, then the three maxima, then the removals for all zones, and the capacities last.
    EXPECT_EQ(Heard, (std::vector<std::string>{"level", "max Health", "max Mana", "max Energy",
                                               "removed Backpack", "removed Pouch", "removed Memory",
                                               "capacity Backpack", "capacity Pouch", "capacity Memory"}));
}

TEST_F(HeroResetTest, TheCheatKeepsTheMemoryAndTheRightHandAndDealsTheStartingDeck)
{
    HeroReset::Options options;
    // With memory kept, its card stays, and the zone also drops out of both the "removed" and the
    // "capacity" signals expected at the end.
    options.ClearMemory = false;
    options.KeepSecondWeapon = true;
    // The ids 1, 11 and 33 appear twice on purpose: the deck must be taken over as a list, with
    // its order and its duplicates intact.
    options.Deck = std::vector<int>{1, 1, 11, 11, 12, 33, 33, 26};
    Reset(options);

    EXPECT_EQ(Rig.Save().PlayerLevel, 1);
    EXPECT_EQ(Count(DropZoneType::Backpack), 0u);
    EXPECT_EQ(Count(DropZoneType::Memory), 1u);
    const auto& equipment = Rig.PlayerCardsService->GetEquipmentSaveData();
    EXPECT_FALSE(equipment.LeftHandWeapon);
    ASSERT_TRUE(equipment.RightHandWeapon);
    // KeepSecondWeapon spares the right-hand weapon, 200157, and not the left-hand 200156.
    EXPECT_EQ(equipment.RightHandWeapon->CardId, 200157);
    EXPECT_EQ(Rig.PlayerCardsService->DeckCardsId(), (std::vector<int>{1, 1, 11, 11, 12, 33, 33, 26}));
    EXPECT_EQ(Heard,
              (std::vector<std::string>{"level", "max Health", "max Mana", "max Energy", "removed Backpack",
                                        "removed Pouch", "capacity Backpack", "capacity Pouch"}));
}

TEST_F(HeroResetTest, ATwoHandedWeaponLeavesBothHandsUnderEitherOption)
{
    for (bool keepSecond : {false, true})
    {
        // The previous pass emptied both hands, so the weapon is put back for each option. The
        // checks below read through this same reference, which is taken before the reset.
        auto& equipment = Rig.PlayerCardsService->GetEquipmentSaveData();
        auto axe = std::make_shared<WeaponCardSaveData>(DirectionType::Left, CardType::Weapon, 26,
                                                        CardHandType::TwoHanded);
        // A two-handed weapon is one object held by both hands. Keeping the right hand would leave
        // half of it behind, so KeepSecondWeapon must not spare it.
        equipment.LeftHandWeapon = axe;
        equipment.RightHandWeapon = axe;
        HeroReset::Options options;
        options.KeepSecondWeapon = keepSecond;
        Reset(options);
        EXPECT_FALSE(equipment.LeftHandWeapon) << keepSecond;
        EXPECT_FALSE(equipment.RightHandWeapon) << keepSecond;
    }
}

// The reset name takes the user id's characters that exist, never bytes past its end or half a character.
TEST(HeroResetNameTest, TakesUpToFourCharactersOfTheUserId)
{
    // The limit counts characters, not bytes. Each Cyrillic letter takes two bytes in UTF-8, so
    // five letters are 10 bytes and the name keeps 8 of them; a cut at four bytes would keep just
    // two letters. The euro sign takes three bytes, so "a" with it is two characters and stays
    // whole. Ids shorter than four characters are used as they are, and an empty id leaves the
    // bare "@".
    const struct
    {
        const char* UserId;
        const char* Name;
    } cases[] = {
        {"7f3a9c21-55", "@7f3a"},
        {"abcd", "@abcd"},
        {"ab", "@ab"},
        {"", "@"},
        {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87\xD0\xB8",
         "@\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87"}, // five Cyrillic letters
        {"a\xE2\x82\xAC", "@a\xE2\x82\xAC"},   // a and the euro sign
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileSaveData::DefaultPlayerName(c.UserId), c.Name) << c.UserId;
}

} // namespace
