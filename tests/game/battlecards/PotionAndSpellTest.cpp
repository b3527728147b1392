/*
 * Sets up potion and spell cards from small JSON tables, applies them to a live player, and checks
 * both the text on the card and what happens to the hero's attributes. Potions go through
 * ApplyCard, while spells go through TryApplyCard, which can refuse when a cost cannot be paid.
 * Health is set to a known value before a card is applied, so the expected results are plain sums.
 * The last test injects a whole spell card, because its price badge answers a signal.
 */
#include "BattleCardsRig.h"

#include "game/battle/cards/CardPriceContainer.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"

#include <gtest/gtest.h>

namespace BattleCardsTesting
{
namespace
{

// Amounts are text, as the attribute calls take them. The tests below show what the codes mean:
// spell_type 2 heals and 1 deals damage, and attribute types 1, 2 and 3 are health, mana and
// energy. So the first spell heals 20 for 3 mana, and the second costs 5 health and 2 energy.
const char* SpellRows = R"([
 {"id": 1, "level": 1, "chain_id": 1, "image_key": "t_mend", "spell_type": 2, "spell_value": "20",
  "spell_cost_info": [{"attribute_type": 2, "attribute_value": "3"}], "price": "12"},
 {"id": 2, "level": 1, "chain_id": 2, "image_key": "t_bolt", "spell_type": 1, "spell_value": "99",
  "spell_cost_info": [{"attribute_type": 1, "attribute_value": "5"}, {"attribute_type": 3, "attribute_value": "2"}],
  "price": "12"}
])";

std::string Texts()
{
    // The card fills {0} with the poison's damage and {1} with the turns between its hits, as in
    // "Poisons for 5 every 2 turns."
    return R"([{"key": "t_poison_desc", "en_US": "Poisons for {0} every {1} turns."}])";
}

class PotionAndSpellTest : public ::testing::Test
{
protected:
    Cards::CardPotion& Potion(int id)
    {
        return Rig.Card<Cards::CardPotion>(&Cards::BattleCardTemplates::BuildPotion, id);
    }
    Cards::CardSpell& Spell(int id)
    {
        return Rig.Card<Cards::CardSpell>(&Cards::BattleCardTemplates::BuildSpell, id);
    }
    // Vitals take a signed change and not a target, so the difference is passed. In the second
    // round of the Junkie test health stands at 60, and asking for 50 sends "-10".
    void SetHealth(int value)
    {
        const int now = std::stoi(Rig.Current(PlayerAttributeType::Health));
        Rig.Player.Vitals().ChangeAttribute(PlayerAttributeType::Health, std::to_string(value - now));
    }

    // GoogleTest builds a new fixture for each test, so perks, vitals and levels set in one do not
    // reach the next.
    BattleCardsRig Rig{{{"Configs/Cards_Potions", PotionRows}, {"Configs/Cards_Spells", SpellRows}}, Texts()};
};

TEST_F(PotionAndSpellTest, TheJunkiePerkRaisesWhatAPotionRestoresButNotItsBadge)
{
    for (const bool junkie : {false, true})
    {
        SCOPED_TRACE(junkie);
        Rig.SetPerk(junkie ? PlayerPerkType::Junkie : PlayerPerkType::None);
        // Both rounds share one player, so the health gained in the first has to be undone before
        // the second.
        SetHealth(50);
        auto& potion = Potion(1);
        EXPECT_EQ(BattleCardsRig::Text(potion.GetPotionWidgets().Value.ValueText), "HP +10");
        EXPECT_FALSE(BattleCardsRig::Shown(potion.GetPotionWidgets().TurnsContainer));
        potion.ApplyCard();
        // The badge says 10 in both rounds. Without the perk 50 + 10 gives 60; with it the potion
        // restores 15, half as much again, and 50 + 15 gives 65.
        EXPECT_EQ(Rig.Current(PlayerAttributeType::Health), junkie ? "65" : "60");
    }
}

TEST_F(PotionAndSpellTest, APoisonShowsItsDamageFromTheHerosAttackAndFollowsIt)
{
    auto& potion = Potion(2);
    const auto& widgets = potion.GetPotionWidgets();
    EXPECT_EQ(BattleCardsRig::Text(widgets.Value.ValueText), "DMG 5");
    EXPECT_EQ(BattleCardsRig::Text(widgets.TurnsCountText), "3 turns");
    EXPECT_EQ(BattleCardsRig::Text(potion.GetWidgets().CardDesc), "Poisons for 5 every 2 turns.");

    Rig.Player.Save().PlayerLevel = 5; // attack 14
    // The profile has to hold the new attack before the signal goes out, since the potion works
    // out its damage again when it hears that equipment changed. In the other order it would read
    // the old attack and still show 5.
    Rig.Player.Profile->RefreshPlayerConfig();
    Rig.Player.Bus.Fire(Cindervault::GameEvents::PlayerEquipmentChangedSignal(CardType::Weapon));
    EXPECT_EQ(BattleCardsRig::Text(widgets.Value.ValueText), "DMG 7");

    SetHealth(50);
    potion.ApplyCard();
    // Health must stand at 50 after both this potion and the poison, so neither one acts on the
    // hero when applied.
    Potion(3).ApplyCard();
    EXPECT_EQ(Rig.Current(PlayerAttributeType::Health), "50") << "only attribute potions act on the hero";
}

TEST_F(PotionAndSpellTest, APotionListensOnceHoweverOftenItIsSetUp)
{
    auto& potion = Potion(2);
    // Potion(2) has already set this card up, so this is a second setup with no reset between. A
    // count of 2 would mean the card refreshes twice for one signal.
    Rig.Player.Run(potion.Initialize(2, nullptr));
    EXPECT_EQ(Rig.Player.Bus.SubscriberCount<GameEvents::PlayerEquipmentChangedSignal>(), 1u);
    // The reset has to end the subscription, or a card put away would keep reacting to the hero's
    // equipment.
    potion.ResetToDefault(false);
    EXPECT_EQ(Rig.Player.Bus.SubscriberCount<GameEvents::PlayerEquipmentChangedSignal>(), 0u);
}

TEST_F(PotionAndSpellTest, AHealingSpellTheHeroCannotPayIsRefusedAndHealsNothing)
{
    Rig.Player.Vitals().ChangeAttribute(PlayerAttributeType::Mana, "-8"); // 10 -> 2
    SetHealth(50);
    auto& spell = Spell(1);
    EXPECT_EQ(BattleCardsRig::Text(spell.GetSpellWidgets().Value.ValueText), "HP +20");
    EXPECT_EQ(BattleCardsRig::Text(spell.GetSpellWidgets().ManaCostText), "MP -3");
    // The cost is 3 and the hero has 2. A refused spell must leave both attributes alone: no
    // healing, and no part of the mana taken.
    EXPECT_FALSE(spell.TryApplyCard());
    EXPECT_EQ(Rig.Messages.Shown, std::vector<std::string>{"Not enough Mana"});
    EXPECT_EQ(Rig.Current(PlayerAttributeType::Health), "50");
    EXPECT_EQ(Rig.Current(PlayerAttributeType::Mana), "2");

    // Brings mana to 2 + 1 = 3, exactly the cost, which pins the limit: a hero who can just pay
    // may cast and ends at 0.
    Rig.Player.Vitals().ChangeAttribute(PlayerAttributeType::Mana, "1");
    EXPECT_TRUE(spell.TryApplyCard());
    EXPECT_EQ(Rig.Current(PlayerAttributeType::Health), "70");
    EXPECT_EQ(Rig.Current(PlayerAttributeType::Mana), "0");
}

TEST_F(PotionAndSpellTest, ADamageSpellTakesAHealthCostNoMarkerShows)
{
    SetHealth(50);
    auto& spell = Spell(2);
    const auto& widgets = spell.GetSpellWidgets();
    EXPECT_EQ(BattleCardsRig::Text(widgets.Value.ValueText), "DMG 99");
    // The row has no mana cost, so that marker stays hidden while the energy marker shows. The
    // health cost has no marker to look for and is seen just in the sum below.
    EXPECT_FALSE(BattleCardsRig::Shown(widgets.ManaCostContainer));
    EXPECT_TRUE(BattleCardsRig::Shown(widgets.EnergyCostContainer));
    EXPECT_TRUE(spell.TryApplyCard());
    // 50 - 5 = 45: the health cost is taken, while the 99 damage does not touch the hero.
    EXPECT_EQ(Rig.Current(PlayerAttributeType::Health), "45");
}

// A spell is sold like a potion: its badge holds its row's gold price, hidden until the merchant's sell tab
// shows it doubled (before, the counter found no price and refused the card).
TEST_F(PotionAndSpellTest, ASpellCarriesItsRowsPriceForTheMerchantsSellTab)
{
    // Injected whole, as the scene injects a card: the badge listens to the merchant's signal.
    Cindervault::Libraries::IconsLibrary icons(Rig.Catalog, Rig.Libraries);
    // Bound before the tree is injected, because injection can hand out just what the container
    // already holds.
    Rig.Player.Ioc.BindInstance(icons);
    Engine::GameObject& root = Cards::BattleCardTemplates::BuildSpell(*Rig.Table, &Rig.Catalog);
    Cindervault::Installers::SceneInjector::InjectTree(Rig.Player.Ioc, root);
    auto& spell = *root.GetComponent<Cards::CardSpell>();
    Rig.Player.Run(spell.Initialize(1, nullptr));
    auto* badge = spell.GetCardPriceContainer();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->Object().ActiveSelf());
    // The price is in place while the badge is still hidden, so showing it later needs no new
    // setup.
    EXPECT_EQ(badge->GetPrice(), std::make_pair(GlobalEnums::ResourceType::Gold, std::string("12")));
    // The second value multiplies the row's price, 12 x 2 = 24, and GetPrice returns that result
    // and not the row's 12.
    Rig.Player.Bus.Fire(Cindervault::GameEvents::ShowCardPriceSignal{true, 2.0f});
    EXPECT_TRUE(badge->Object().ActiveSelf());
    EXPECT_EQ(badge->GetPrice(), std::make_pair(GlobalEnums::ResourceType::Gold, std::string("24")));
    Rig.Player.Bus.Fire(Cindervault::GameEvents::ShowCardPriceSignal{false, 1.0f});
    EXPECT_FALSE(badge->Object().ActiveSelf());
}

} // namespace
} // namespace BattleCardsTesting
