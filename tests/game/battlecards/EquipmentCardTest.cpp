/*
 * Builds weapon and armour cards from small tables and reads the texts and containers they show.
 * Each test makes its cards through the rig, which returns them already initialised, so widgets
 * can be checked at once. The last test also switches the language on living cards and compares
 * them with the localisation service.
 */
#include "BattleCardsRig.h"

#include "game/battle/cards/CardArmor.h"
#include "game/battle/cards/CardWeapon.h"
#include "game/foundation/signals/ServiceSignals.h"

#include <gtest/gtest.h>

namespace BattleCardsTesting
{
namespace
{

// Rarity: Common 1, Rare 2; hand: OneHanded 1, TwoHanded 2; class: Any 0, Knight 2; body: Head 1.
const char* WeaponRows = R"([
 {"id": 1, "level": 1, "chain_id": 1, "image_key": "t_sword", "atk": "12", "subtype": 1, "rarity_type": 2,
  "hand_type": 2, "player_class": 2, "price": "40"},
 {"id": 2, "level": 1, "chain_id": 2, "image_key": "t_club", "atk": "1.5K", "subtype": 1, "rarity_type": 1,
  "hand_type": 1, "player_class": 0, "price": "5"}
])";

// The first row has an empty health bonus and the second has 20, which is what decides whether the
// health part is shown.
const char* ArmorRows = R"([
 {"id": 1, "level": 1, "chain_id": 1, "image_key": "t_cap", "def": "3", "hp": "", "rarity_type": 1,
  "body_type": 1, "player_class": 0, "price": "7"},
 {"id": 2, "level": 1, "chain_id": 2, "image_key": "t_helm", "def": "5", "hp": "20", "rarity_type": 2,
  "body_type": 1, "player_class": 2, "price": "9"}
])";

class EquipmentCardTest : public ::testing::Test
{
protected:
    Cards::CardWeapon& Weapon(int id)
    {
        return Rig.Card<Cards::CardWeapon>(&Cards::BattleCardTemplates::BuildWeapon, id);
    }
    Cards::CardArmor& Armor(int id)
    {
        return Rig.Card<Cards::CardArmor>(&Cards::BattleCardTemplates::BuildArmor, id);
    }

    // The card text table is empty, since these tests read only texts from the shipped tables.
    BattleCardsRig Rig{{{"Configs/Cards_Weapons", WeaponRows}, {"Configs/Cards_Armor", ArmorRows}}, "[]"};
};

TEST_F(EquipmentCardTest, AWeaponShowsItsBonusHandRarityAndClass)
{
    auto& knightly = Weapon(1);
    const auto& widgets = knightly.GetWeaponWidgets();
    EXPECT_EQ(BattleCardsRig::Text(widgets.AtkText), "ATK +12");
    EXPECT_EQ(BattleCardsRig::Text(widgets.HandTypeText), "Two-handed");
    EXPECT_EQ(BattleCardsRig::Text(widgets.Badges.RarityTypeText), "Rare");
    EXPECT_TRUE(BattleCardsRig::Shown(widgets.Badges.AllowedClassContainer));
    EXPECT_EQ(BattleCardsRig::Text(widgets.Badges.AllowedClassText), "Knight");
    // Compared with the card's own colour map, so a changed palette does not break the test.
    EXPECT_EQ(widgets.Badges.AllowedClassBack->GetColor(),
              widgets.Badges.ColorsByClass.at(PlayerClassType::Knight));

    // Class 0 sets no limit, so the badge is hidden. The bonus keeps its short form, 1.5K, and is
    // not written out as 1500.
    auto& anyone = Weapon(2);
    EXPECT_FALSE(BattleCardsRig::Shown(anyone.GetWeaponWidgets().Badges.AllowedClassContainer));
    EXPECT_EQ(BattleCardsRig::Text(anyone.GetWeaponWidgets().AtkText), "ATK +1.5K");
}

TEST_F(EquipmentCardTest, ArmourShowsOnlyTheBonusesItHas)
{
    struct Case
    {
        int Id;
        bool Health;
        std::string Defence;
    };
    for (const Case& c : {Case{1, false, "DEF +3"}, Case{2, true, "DEF +5"}})
    {
        SCOPED_TRACE(c.Id);
        const auto& widgets = Armor(c.Id).GetArmorWidgets();
        EXPECT_TRUE(BattleCardsRig::Shown(widgets.DefContainer));
        EXPECT_EQ(BattleCardsRig::Text(widgets.DefText), c.Defence);
        EXPECT_EQ(BattleCardsRig::Shown(widgets.HpContainer), c.Health);
    }
    EXPECT_EQ(BattleCardsRig::Text(Armor(2).GetArmorWidgets().HpText), "HP +20");
}

TEST_F(EquipmentCardTest, ALanguageChangeTranslatesTheNamesButNotTheNumbers)
{
    auto& weapon = Weapon(1);
    auto& armor = Armor(2);
    Rig.Player.Localization.SetLanguageId("de_DE");
    // Changing the language does not reach existing cards by itself in this test; the signal tells
    // them to write their texts again.
    Rig.Player.Bus.Fire(GameEvents::LanguageChangedSignal());
    const auto& widgets = weapon.GetWeaponWidgets();
    EXPECT_EQ(BattleCardsRig::Text(widgets.Badges.RarityTypeText),
              Rig.Player.Localization.GetText("card_rarity_type_rare"));
    // The comparison above would also hold if the language had stayed English, so this line proves
    // that the text really changed.
    EXPECT_NE(BattleCardsRig::Text(widgets.Badges.RarityTypeText), "Rare");
    EXPECT_EQ(BattleCardsRig::Text(widgets.HandTypeText),
              Rig.Player.Localization.GetText("card_hand_type_two_handed"));
    EXPECT_EQ(BattleCardsRig::Text(widgets.Badges.AllowedClassText),
              Rig.Player.Localization.GetText("player_class_type_knight"));
    // The number and its label must come through the rewrite unchanged.
    EXPECT_EQ(BattleCardsRig::Text(widgets.AtkText), "ATK +12");
    EXPECT_EQ(BattleCardsRig::Text(armor.GetArmorWidgets().Badges.RarityTypeText),
              Rig.Player.Localization.GetText("card_rarity_type_rare"));
    EXPECT_EQ(BattleCardsRig::Text(armor.GetArmorWidgets().DefText), "DEF +5");
}

} // namespace
} // namespace BattleCardsTesting
