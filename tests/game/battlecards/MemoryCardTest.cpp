/*
 * Checks memory cards, which the hero plays against a monster: what their widgets show, what they
 * cost, how they roll their chance and how their hits land over time. Card sets up a card from the
 * rows, TryApplyCard plays it on the fake monster, and Advance moves time on so that later hits of
 * a run can land. Results are read from the player's attributes, the shown messages, the monster's
 * recorded hits and two records fed by signals. Stats, perks and debuffs are set before the card,
 * so that its texts already include them.
 */
#include "BattleCardsRig.h"

#include "engine/core/Random.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/PlayerSignals.h"

#include <gtest/gtest.h>

namespace BattleCardsTesting
{
namespace
{

// Attribute types: Health 1, Mana 2, Energy 3.
const char* MemoryRows = R"([
 {"id": 1, "level": 1, "chain_id": 1, "image_key": "t_strike", "memory_subtype": 1, "trigger_chance": 100,
  "memory_info": "{\"attacks_count\":3,\"damage_modifier\":1.5}",
  "cost_info": [{"attribute_type": 2, "attribute_value": "10"}], "effect_type": 103},
 {"id": 2, "level": 1, "chain_id": 2, "image_key": "t_mend", "memory_subtype": 5, "trigger_chance": 100,
  "memory_info": "{\"player_targeted\":true}",
  "cost_info": [{"attribute_type": 1, "attribute_value": "-5"}, {"attribute_type": 2, "attribute_value": "10"},
                {"attribute_type": 3, "attribute_value": "4"}], "effect_type": 404},
 {"id": 3, "level": 1, "chain_id": 3, "image_key": "t_burn", "memory_subtype": 4, "trigger_chance": 100,
  "memory_info": "{\"debuff_data\":{\"debuff_type\":10001,\"debuff_value\":\"4\",\"debuff_duration\":1,\"debuff_frequency\":1,\"debuff_chance\":100}}",
  "cost_info": [{"attribute_type": 3, "attribute_value": "2"}], "effect_type": 203},
 {"id": 4, "level": 1, "chain_id": 3, "image_key": "t_burn", "memory_subtype": 4, "trigger_chance": 100,
  "memory_info": "{\"debuff_data\":{\"debuff_type\":10001,\"debuff_value\":\"4\",\"debuff_duration\":3,\"debuff_frequency\":1,\"debuff_chance\":100}}",
  "cost_info": [{"attribute_type": 3, "attribute_value": "2"}], "effect_type": 203},
 {"id": 5, "level": 1, "chain_id": 5, "image_key": "t_hurl", "memory_subtype": 4, "consumable": true,
  "trigger_chance": 100,
  "memory_info": "{\"equipment_type\":4,\"amount\":2,\"chain_id\":-1,\"debuff_data\":{\"debuff_type\":10001,\"debuff_value\":\"32\",\"debuff_duration\":1,\"debuff_frequency\":1,\"debuff_chance\":100}}",
  "cost_info": [], "effect_type": 107},
 {"id": 6, "level": 1, "chain_id": 6, "image_key": "t_strike", "memory_subtype": 1, "trigger_chance": -50,
  "memory_info": "{\"attacks_count\":1,\"damage_modifier\":1.0}",
  "cost_info": [{"attribute_type": 3, "attribute_value": "3"}], "effect_type": 103},
 {"id": 7, "level": 1, "chain_id": 7, "image_key": "t_volley", "memory_subtype": 1, "trigger_chance": 100,
  "memory_info": "{\"attacks_count\":3,\"damage_value\":\"40\"}",
  "cost_info": [{"attribute_type": 3, "attribute_value": "1"}], "effect_type": 104},
 {"id": 8, "level": 1, "chain_id": 8, "image_key": "t_plain", "memory_subtype": 2, "trigger_chance": 100,
  "memory_info": "", "cost_info": [{"attribute_type": 2, "attribute_value": "1.5K"}], "effect_type": 0},
 {"id": 9, "level": 1, "chain_id": 9, "image_key": "t_hymn", "memory_subtype": 3, "trigger_chance": 100,
  "memory_info": "{\"player_buff_data\":{\"debuff_type\":7,\"debuff_value\":\"30\",\"debuff_duration\":3,\"debuff_frequency\":1,\"debuff_chance\":100}}",
  "cost_info": [{"attribute_type": 2, "attribute_value": "2"}], "effect_type": 301}
])";

// Two kinds of junk in a fixed table order, which decides the kind that a throwing card uses up
// first.
const char* JunkRows = R"([
 {"id": 50, "level": 1, "chain_id": 1, "image_key": "junk_a", "price": "1"},
 {"id": 51, "level": 1, "chain_id": 2, "image_key": "junk_b", "price": "1"}
])";

// Joins the strings without escaping, so a quote or a backslash in the text would break the JSON.
std::string TextRow(const std::string& key, const std::string& text)
{
    return "{\"key\": \"" + key + "\", \"en_US\": \"" + text + "\", \"de_DE\": \"" + text + " (de)\"}";
}

// The pair of cond marks in the burn text encloses an optional part. With a duration of 1 the text
// stops at the first mark, full stop included: "Burns for 4". With a duration of 3 all of it
// stays, and {1} is the number of turns after the first, 3 - 1 = 2.
std::string CardTexts()
{
    return "[" + TextRow("t_strike_title", "Strike") + "," +
           TextRow("t_strike_desc", "Strikes {0} times for {1}.") + "," + TextRow("t_mend_desc", "Mends.") +
           "," + TextRow("t_burn_desc", "Burns for {0}<cond>, then {1} more turns<cond>.") + "," +
           TextRow("t_hurl_desc", "Throws {1} {0}: {2} for {3}.") + "," +
           TextRow("t_volley_desc", "{0} arrows of {1}.") + "," +
           TextRow("t_hymn_desc", "Might {0} for {1}.") + "]";
}

class MemoryCardTest : public ::testing::Test
{
protected:
    MemoryCardTest()
    {
        Rig.Player.Bus.Subscribe<GameEvents::CardMemoryAppliedSignal>([this] { ++Applied; });
        // Keeps the gains in the order they were announced, so a test can compare the whole
        // sequence.
        Rig.Player.Bus.Subscribe<GameEvents::NextMoveAttributeChangedSignal>(
            [this](const GameEvents::NextMoveAttributeChangedSignal& signal)
            { NextMove.emplace_back(signal.AttributeType, signal.Value); });
    }

    Cards::CardMemory& Card(int id) { return Rig.Memory(id); }
    static std::string Mana(const Cards::CardMemory& card)
    {
        return BattleCardsRig::Text(card.GetMemoryWidgets().ManaCostText);
    }

    BattleCardsRig Rig{{{"Configs/Cards_Memory", MemoryRows}, {"Configs/Cards_Junk", JunkRows}}, CardTexts()};
    // Takes its parent from the Rig's area, so it has to be declared after the Rig.
    FakeMonster Monster{Rig.Area->Transform()};
    int Applied = 0;
    std::vector<std::pair<PlayerAttributeType, std::string>> NextMove;
};

// The cost of 10 falls to 8 with the perk, and the widget and the payment have to agree on it.
TEST_F(MemoryCardTest, ManaCostsShowAndTakeWhatTheGeniusPerkLeaves)
{
    struct Case
    {
        bool Genius;
        std::string Shown;
        std::string ManaLeft;
    };
    for (const Case& c : {Case{false, "MP -10", "0"}, Case{true, "MP -8", "2"}})
    {
        SCOPED_TRACE(c.Shown);
        Rig.SetPerk(c.Genius ? PlayerPerkType::Genius : PlayerPerkType::None);
        // Brings mana to 10 in both passes: the first ends at 10 - 10 = 0, the second at 0 + 10 -
        // 8 = 2.
        Rig.Player.Vitals().ChangeAttribute(PlayerAttributeType::Mana, "10");
        auto& card = Card(1);
        EXPECT_EQ(Mana(card), c.Shown);
        ASSERT_TRUE(card.TryApplyCard(Monster));
        EXPECT_EQ(Rig.Current(PlayerAttributeType::Mana), c.ManaLeft);
    }
}

TEST_F(MemoryCardTest, SuffixedManaCostsRoundToWholeUnits)
{
    // Rounding works on the number in front of the suffix: 1.5K becomes 2K and not 1500.
    EXPECT_EQ(Mana(Card(8)), "MP -2K");
}

// On this card the signs in cost_info read the other way round than on an attack card: -5 health
// is paid, while 10 mana and 4 energy are gained. The two stat levels raise those gains to 11 and
// 5.
TEST_F(MemoryCardTest, RestorativeCardPaysItsHealthAtOnceAndAnnouncesItsGains)
{
    Rig.SetStatLevel(PlayerStatType::Stealth, 1);
    Rig.SetStatLevel(PlayerStatType::Dexterity, 1);
    auto& card = Card(2);
    const auto& widgets = card.GetMemoryWidgets();
    EXPECT_EQ(BattleCardsRig::Text(widgets.HpCostText), "HP -5");
    EXPECT_EQ(Mana(card), "MP +11");
    EXPECT_EQ(BattleCardsRig::Text(widgets.EnergyCostText), "EP +5");
    const std::string manaBefore = Rig.Current(PlayerAttributeType::Mana);

    ASSERT_TRUE(card.TryApplyCard(Monster));
    EXPECT_EQ(Rig.Current(PlayerAttributeType::Health), "95");
    EXPECT_EQ(Rig.Current(PlayerAttributeType::Mana), manaBefore) << "the gain waits for the monster's turn";
    // Follows the order of the row's cost_info. Health is missing because it was already paid when
    // the card was applied.
    const std::vector<std::pair<PlayerAttributeType, std::string>> expected = {
        {PlayerAttributeType::Mana, "11"}, {PlayerAttributeType::Energy, "5"}};
    EXPECT_EQ(NextMove, expected);
    EXPECT_EQ(Applied, 1);
    EXPECT_TRUE(Monster.Hits.empty());
}

// The marker is hidden from 100 upwards, though its text is still filled in. An illusion is
// subtracted from the chance, 100 - 30 = 70, and a negative result such as 100 - 120 = -20 shows
// as 0%.
TEST_F(MemoryCardTest, ChanceMarkerShowsTheEffectiveChanceBelowAHundred)
{
    struct Case
    {
        int CardId;
        int AccuracyLevel;
        int Illusion;
        bool Shown;
        std::string Text;
    };
    for (const Case& c :
         {Case{1, 0, 0, false, "100%"}, Case{1, 1, 0, false, "105%"}, Case{1, 0, 30, true, "70%"},
          Case{1, 0, 120, true, "0%"}, Case{6, 0, 0, true, "0%"}})
    {
        SCOPED_TRACE(c.Text);
        Rig.SetStatLevel(PlayerStatType::Accuracy, c.AccuracyLevel);
        // Without this the illusion of 30 would still be active in the case of 120.
        Rig.Player.Debuffs().RemoveAllDebuffs();
        if (c.Illusion)
            Rig.Player.Debuffs().AddDebuff(Storages::Datas::CardDebuffData(
                DebuffType::DeceptiveIllusion, std::to_string(c.Illusion), 3, 1, 100));
        auto& card = Card(c.CardId);
        EXPECT_EQ(BattleCardsRig::Shown(card.GetMemoryWidgets().ChanceContainer), c.Shown);
        EXPECT_EQ(BattleCardsRig::Text(card.GetMemoryWidgets().ChanceText), c.Text);
    }
}

TEST_F(MemoryCardTest, AnIllusionAboveTheChanceNeverLetsTheCardTrigger)
{
    Rig.Player.Debuffs().AddDebuff(
        Storages::Datas::CardDebuffData(DebuffType::DeceptiveIllusion, "120", 3, 1, 100));
    // Repeats the roll under twenty fixed seeds, so a chance that wrongly stayed above zero would
    // very likely produce a hit. Mana is refilled for each pass, because a card that misses still
    // takes its cost.
    for (std::uint64_t seed = 1; seed <= 20; ++seed)
    {
        Engine::Random::Seed(seed);
        Rig.Player.Vitals().ChangeAttribute(PlayerAttributeType::Mana, "10");
        ASSERT_TRUE(Card(1).TryApplyCard(Monster));
    }
    EXPECT_TRUE(Monster.Hits.empty());
}

// The check for enough mana has to come before any payment, roll or signal, so a refused card
// leaves no trace except its message.
TEST_F(MemoryCardTest, AnUnaffordableCardPaysNothingAndLeavesTheMonsterAlone)
{
    Rig.Player.Vitals().ChangeAttribute(PlayerAttributeType::Mana, "-10");
    auto& card = Card(1);
    EXPECT_FALSE(card.TryApplyCard(Monster));
    EXPECT_EQ(Rig.Messages.Shown, std::vector<std::string>{"Not enough Mana"});
    EXPECT_EQ(Rig.Current(PlayerAttributeType::Mana), "0");
    EXPECT_TRUE(Monster.Hits.empty());
    EXPECT_EQ(Applied, 0);
}

// A chance of -50 makes the roll fail on any seed. TryApplyCard still returns true, because its
// result says that the card was played and paid for, not that it had an effect.
TEST_F(MemoryCardTest, AFailedRollKeepsTheCostAndSpendsTheCard)
{
    const std::string energy = Rig.Current(PlayerAttributeType::Energy);
    EXPECT_TRUE(Card(6).TryApplyCard(Monster));
    EXPECT_EQ(Rig.Messages.Shown, std::vector<std::string>{"It failed!"});
    // Compares numbers and not texts, since the expected value is calculated from the earlier one.
    EXPECT_EQ(Utils::BalanceConverterExtensions::GetNumberValue(Rig.Current(PlayerAttributeType::Energy)),
              Utils::BalanceConverterExtensions::GetNumberValue(energy) - 3);
    EXPECT_TRUE(Monster.Hits.empty());
    EXPECT_EQ(Applied, 1);
}

TEST_F(MemoryCardTest, JunkIsPaidFromTheFirstKindInTableOrderThatCovers)
{
    auto& card = Card(5);
    EXPECT_FALSE(card.TryApplyCard(Monster));
    EXPECT_EQ(Rig.Messages.Shown, std::vector<std::string>{"You have nothing to throw."});

    // One piece of row 50 and two of row 51. The card needs two of one kind, so row 50 is passed
    // over although it comes first, and the kinds are not mixed to make up the amount.
    Rig.Player.PlayerCardsService->AddCardToInventory(DropZoneType::Backpack, CardType::Junk, 50);
    Rig.Player.PlayerCardsService->AddCardToInventory(DropZoneType::Backpack, CardType::Junk, 51);
    Rig.Player.PlayerCardsService->AddCardToInventory(DropZoneType::Backpack, CardType::Junk, 51);
    EXPECT_TRUE(card.TryApplyCard(Monster));
    ASSERT_EQ(Monster.Debuffs.size(), 1u);
    EXPECT_EQ(Monster.Debuffs[0]->debuff_value, "32");
    const auto& backpack = Rig.Player.PlayerCardsService->GetInventorySaveData();
    (void)backpack;
    EXPECT_TRUE(Rig.Player.PlayerCardsService->TryGetCardFromInventory(CardType::Junk, 50, 1))
        << "the single junk of the first kind could not pay two";
}

// Covers each way of filling in a text. Row 1 multiplies the attack, 10 * 1.5 = 15, while row 7
// takes its fixed 40. Row 5 puts {1} before {0}, so the amount 2 stands in front of the name Junk.
TEST_F(MemoryCardTest, DescriptionsFillInTheCardsNumbers)
{
    struct Case
    {
        int CardId;
        std::string Text;
    };
    // The hero's general attack at level 1 is 10; numbers without a suffix round up to whole ones.
    for (const Case& c : {Case{1, "Strikes 3 times for 15."}, Case{3, "Burns for 4"},
                          Case{4, "Burns for 4, then 2 more turns."}, Case{5, "Throws 2 Junk: 32 for 1."},
                          Case{7, "3 arrows of 40."}, Case{9, "Might 30 for 3."}, Case{2, "Mends."}})
    {
        SCOPED_TRACE(c.CardId);
        EXPECT_EQ(BattleCardsRig::Text(Card(c.CardId).GetWidgets().CardDesc), c.Text);
    }
}

TEST_F(MemoryCardTest, AttackRunHitsUntilTheMonsterDies)
{
    Rig.Player.Vitals().ChangeAttribute(PlayerAttributeType::Mana, "10");
    // Exactly the damage of one hit, 10 * 1.5 = 15, so the first of three hits kills and the other
    // two have to be dropped.
    Monster.Hp = 15;
    ASSERT_TRUE(Card(1).TryApplyCard(Monster));
    ASSERT_EQ(Monster.Hits.size(), 1u) << "the first hit lands before the card is spent";
    EXPECT_EQ(Monster.Hits[0].Damage, "15");
    EXPECT_EQ(Monster.Hits[0].Effect, EffectType::VerticalSlash);
    EXPECT_FLOAT_EQ(Monster.Hits[0].Delay, 0.5f);
    // Long enough for the rest of the run to land if it had not been stopped.
    Rig.Player.Advance(2);
    EXPECT_EQ(Monster.Hits.size(), 1u);
}

// The counterpart to the tests that stop a run early: on a monster that survives, all three hits
// arrive.
TEST_F(MemoryCardTest, FixedDamageRunDealsEveryHit)
{
    ASSERT_TRUE(Card(7).TryApplyCard(Monster));
    Rig.Player.Advance(2);
    ASSERT_EQ(Monster.Hits.size(), 3u);
    EXPECT_EQ(Monster.Hits[2].Damage, "40");
}

// Two runs plan six hits of 40 between them. After two hits the monster has 20 health left, so the
// third kills it, and both runs have to notice, whichever of them struck last.
TEST_F(MemoryCardTest, OverlappingRunsStopAtTheKill)
{
    Monster.Hp = 100;
    ASSERT_TRUE(Card(7).TryApplyCard(Monster));
    ASSERT_TRUE(Card(7).TryApplyCard(Monster));
    Rig.Player.Advance(2);
    EXPECT_EQ(Monster.Hits.size(), 3u) << "80 after two hits, the third kills, the rest never land";
    EXPECT_EQ(Monster.HitsAfterDeath, 0);
}

TEST_F(MemoryCardTest, ARunNeverHitsAnotherMonsterOnTheSameCard)
{
    ASSERT_TRUE(Card(7).TryApplyCard(Monster));
    // The first hit has already landed. The same object now stands for a new monster with 500
    // health, so a run that checked just the object or its health would go on hitting.
    Monster.RanAway = true;
    Monster.Reappear(500);
    Rig.Player.Advance(2);
    EXPECT_EQ(Monster.Hits.size(), 1u) << "the monster it started on has gone; the card now shows another";
    EXPECT_EQ(Monster.Hp, 500);
}

TEST_F(MemoryCardTest, ARunStopsWhenItsMonsterHasGone)
{
    ASSERT_TRUE(Card(7).TryApplyCard(Monster));
    // Ends the monster's lifetime while the fake itself stays alive, so its recorded hits can
    // still be read after the run should have stopped.
    Monster.Lifetime.reset();
    Rig.Player.Advance(2);
    EXPECT_EQ(Monster.Hits.size(), 1u);
}

TEST_F(MemoryCardTest, ACardSetUpTwiceListensOnceAndItsResetListensNoMore)
{
    auto& bus = Rig.Player.Bus;
    // Taken before the card exists, because other listeners may already be on this signal. The
    // card's own share is then exactly one more.
    const size_t before = bus.SubscriberCount<GameEvents::DebuffAddedSignal>();
    auto& card = Card(1);
    // Sets the same card up a second time without a reset. Had the first subscriptions been kept,
    // the count would be before + 2.
    Rig.Player.Run(card.Initialize(1, nullptr));
    EXPECT_EQ(bus.SubscriberCount<GameEvents::DebuffAddedSignal>(), before + 1);
    EXPECT_EQ(bus.SubscriberCount<GameEvents::DebuffExpiredSignal>(), 1u);
    card.ResetToDefault(false);
    EXPECT_EQ(bus.SubscriberCount<GameEvents::DebuffAddedSignal>(), before);
    EXPECT_EQ(bus.SubscriberCount<GameEvents::PlayerStatChangedSignal>(), 0u);
}

TEST_F(MemoryCardTest, AWeaponChangeRefreshesTheHitDamage)
{
    auto& card = Card(1);
    Rig.Player.Save().PlayerLevel = 2;
    // The higher level by itself does not touch the card's text; that waits for a signal.
    Rig.Player.Profile->RefreshPlayerConfig();
    // An armour change leaves the old 15 in place although the attack has already grown. The
    // weapon change below is what makes the card calculate its damage again.
    Rig.Player.Bus.Fire(GameEvents::PlayerEquipmentChangedSignal(CardType::Armor));
    EXPECT_EQ(BattleCardsRig::Text(card.GetWidgets().CardDesc), "Strikes 3 times for 15.");
    Rig.Player.Bus.Fire(GameEvents::PlayerEquipmentChangedSignal(CardType::Weapon));
    EXPECT_EQ(BattleCardsRig::Text(card.GetWidgets().CardDesc), "Strikes 3 times for 17.");
}

} // namespace
} // namespace BattleCardsTesting
