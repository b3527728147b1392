/*
 * The tests feed small JSON tables to the card storage and check its lookups. Set replaces a
 * table's text, Configure parses the texts into rows, and the lookups answer from those rows, so
 * changed text takes effect only after another Configure. Lookups by level range, id, chain and
 * type are covered, along with the different ways they report failure: a null, -1 or empty result,
 * with or without a logged error, or an exception. The last test reads nested fields.
 */
#include "DataTestSupport.h"

#include "engine/core/Log.h"
#include "game/data/ConfigError.h"

#include <gtest/gtest.h>

using namespace Cindervault::Storages;
using Cindervault::GlobalEnums::CardType;
using DataTestSupport::FakeConfigs;
using Engine::LogCapture;
using Engine::LogLevel;

namespace
{

class CardsConfigStorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Levels 1 and 2 have two ids each and level 3 has one, so a result shows which levels it
        // was drawn from.
        configs.Set("Cards_Memory", R"([
            {"id": 10, "level": 1}, {"id": 11, "level": 1}, {"id": 20, "level": 2},
            {"id": 21, "level": 2}, {"id": 30, "level": 3}
        ])");
        // Id 7 appears twice with different image keys, so a lookup by id shows which row it
        // picked.
        configs.Set("Cards_Weapons", R"([
            {"id": 7, "chain_id": 1, "level": 1, "image_key": "first"},
            {"id": 7, "chain_id": 1, "level": 2, "image_key": "second"},
            {"id": 8, "chain_id": 2, "level": 1}
        ])");
        configs.Set("Cards_Monsters", R"([{"id": 5}, {"id": 3}, {"id": 5}])");
        configs.Set("Cards_Armor", R"([{"id": 1, "chain_id": 4, "level": 1}])");
        configs.Cards.Configure();
    }

    FakeConfigs configs;
};

// A result has two parts: the ids with Min <= level < Max, then those of the highest level below
// Max. For 1..3 that is 10, 11, 20, 21 from levels 1 and 2, then 20, 21 again from level 2. For
// 3..3 the range is empty and only 20, 21 remain, and for 0..1 no level lies below 1, so nothing
// does.
TEST_F(CardsConfigStorageTest, MemoryCardsByLevelRange)
{
    const struct
    {
        int Min;
        int Max;
        std::vector<int> Expected;
    } cases[] = {
        {2, 3, {20, 21, 20, 21}},
        {1, 3, {10, 11, 20, 21, 20, 21}},
        {4, 6, {30}}, // nothing in range: the nearest lower level alone
        {0, 1, {}},
        {1, 2, {10, 11, 10, 11}},
        {3, 3, {20, 21}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(configs.Cards.GetAllMemoryCardsIdByLevel(c.Min, c.Max), c.Expected)
            << c.Min << ".." << c.Max;
}

TEST_F(CardsConfigStorageTest, MemoryCardIdsRepeatedInTheTableAppearOncePerPart)
{
    configs.Set("Cards_Memory",
                R"([{"id": 10, "level": 1}, {"id": 10, "level": 1}, {"id": 11, "level": 2}])");
    configs.Cards.Configure();
    // Id 10 has two rows at level 1 but appears once. Id 11 comes first from the range and again
    // as the highest level below 3, because repeats are dropped within a part and not across both.
    EXPECT_EQ(configs.Cards.GetAllMemoryCardsIdByLevel(1, 3), (std::vector<int>{10, 11, 11}));
}

TEST_F(CardsConfigStorageTest, LookupsByIdAndChain)
{
    LogCapture capture;
    const auto* weapon = configs.Cards.GetCardConfigById(CardType::Weapon, 7);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->image_key, "first") << "the earlier of two rows with one id wins";
    EXPECT_EQ(configs.Cards.GetCardConfigById(CardType::Weapon, 99), nullptr);
    EXPECT_EQ(configs.Cards.GetCardIdByChainIdAndLevel(CardType::Weapon, 2, 1), 8);
    // Here repeated ids are kept, in table order, unlike in the lookup by level range.
    EXPECT_EQ((configs.Cards.GetAllCardsId(CardType::Monster)), (std::vector<int>{5, 3, 5}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u) << "an unknown id of a known type is silent";
    // Row 7 exists among the weapons, but asking for it as an armor row gives null and not a
    // pointer of the wrong type. This runs after the error count was checked, so the test does not
    // say whether it logs.
    EXPECT_EQ(configs.Cards.GetCardConfig<Datas::CardArmorConfigData>(CardType::Weapon, 7), nullptr);
}

TEST_F(CardsConfigStorageTest, TypesWithoutATableAndMissingChainsAreLogged)
{
    const struct
    {
        // Each call folds its own failure value (null, -1 or an empty optional) into a bool, so
        // one loop can check them all. The armor case uses an existing chain, 4, whose only level
        // is 1, and 42 has no enum name, so the message shows the number.
        std::function<bool(const CardsConfigStorage&)> Call;
        const char* Message;
    } cases[] = {
        {[](const CardsConfigStorage& cards)
         { return cards.GetCardConfigById(CardType::Resource, 3) == nullptr; },
         "No card with type Resource and id 3 in appropriate config!"},
        {[](const CardsConfigStorage& cards)
         { return cards.GetCardConfigById(static_cast<CardType>(42), 1) == nullptr; },
         "No card with type 42 and id 1 in appropriate config!"},
        {[](const CardsConfigStorage& cards)
         { return cards.GetCardIdByChainIdAndLevel(CardType::Armor, 4, 2) == -1; },
         "No card with type Armor and chain id 4 and level 2 in appropriate config!"},
        {[](const CardsConfigStorage& cards)
         { return cards.GetCardIdByChainIdAndLevel(CardType::Ad, 1, 1) == -1; },
         "No card with type Ad and chain id 1 and level 1 in appropriate config!"},
        {[](const CardsConfigStorage& cards) { return !cards.GetAllCardsId(CardType::None).has_value(); },
         "No card with type None in appropriate config!"},
    };
    for (const auto& c : cases)
    {
        // A new capture for each case lets the comparison demand exactly one error with this exact
        // text.
        LogCapture capture;
        EXPECT_TRUE(c.Call(configs.Cards)) << c.Message;
        EXPECT_EQ(capture.Messages(LogLevel::Error), std::vector<std::string>{c.Message});
    }
}

TEST_F(CardsConfigStorageTest, AMissingTableFailsItsLookupsAndABrokenOneKeepsEarlierTables)
{
    // SetUp configured without this table and did not fail; the error comes only when a spell is
    // looked up. It differs from a type like Resource, which is logged and gives null.
    EXPECT_THROW(configs.Cards.GetCardConfigById(CardType::Spell, 1), ConfigError)
        << "no Cards_Spells resource";

    configs.Set("Cards_Monsters", R"([{"id": 6}])");
    configs.Set("Cards_Spells", R"([{"id": "x"}])");
    // Configure is not all or nothing. The new monster row is already in place when the text id in
    // the spell table throws, so the storage ends up with a mix of new and old rows.
    EXPECT_THROW(configs.Cards.Configure(), ConfigError);
    EXPECT_EQ(configs.Cards.GetAllCardsId(CardType::Monster), (std::vector<int>{6}))
        << "parsed before the error";
    // Level 3 is both inside 3..4 and the highest level below 4, so 30 appears twice, as it would
    // before the failed Configure.
    EXPECT_EQ(configs.Cards.GetAllMemoryCardsIdByLevel(3, 4), (std::vector<int>{30, 30}))
        << "parsed after the error: the previous rows stay";
}

TEST_F(CardsConfigStorageTest, CardRowsReadTheirNestedFields)
{
    configs.Set("Cards_Boss", R"([{
        "id": 1, "atk": "10", "hp": "2K", "abilities": [{"debuff_type": "MonsterBurning", "damage_modifier": 2}],
        "start_dialogue_id": 3, "return_dialogue_ids": [4, 5],
        "final_dialogue_ids": [{"root_key": "good", "dialogue_id": [6]}],
        "roots_data": [{"dialogue_phrase_key": "p", "impact_key": "i"}],
        "default_root_key": "good",
        "impacts_data": [{"impact_key": "i", "stat_type": ["Attack"], "stat_value": ["5"]}]
    }])");
    configs.Set("Cards_Chests", R"([{"id": 2, "chest_type": "GoldenChest", "drop_id": [1, 2]}])");
    configs.Cards.Configure();

    const auto* boss = configs.Cards.GetCardConfig<Datas::CardBossConfigData>(CardType::Boss, 1);
    ASSERT_NE(boss, nullptr);
    // Health stays as the text from the table, suffix included, and is not turned into a number
    // here.
    EXPECT_EQ(boss->hp, "2K");
    // The size is asserted before the first element is read, since indexing an empty list would be
    // undefined. The other lists below follow the same pattern.
    ASSERT_EQ(boss->abilities.size(), 1u);
    EXPECT_EQ(boss->abilities[0].debuff_type, Cindervault::GlobalEnums::DebuffType::MonsterBurning);
    EXPECT_EQ(boss->return_dialogue_ids, (std::vector<int>{4, 5}));
    ASSERT_EQ(boss->final_dialogue_ids.size(), 1u);
    EXPECT_EQ(boss->final_dialogue_ids[0].dialogue_id, std::vector<int>{6});
    ASSERT_EQ(boss->roots_data.size(), 1u);
    // The row leaves this key out, and a missing key reads as empty text and not as an error.
    EXPECT_EQ(boss->roots_data[0].floating_message_key, "");
    ASSERT_EQ(boss->impacts_data.size(), 1u);
    // Impacts are held through pointers to a base type. The cast checks that an entry with
    // stat_type and stat_value was created as a stat change.
    const auto* change =
        dynamic_cast<const Datas::BossDialogueImpactStatChange*>(boss->impacts_data[0].get());
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->stat_type, std::vector{Cindervault::GlobalEnums::GeneralStatType::Attack});

    const auto* chest = configs.Cards.GetCardConfig<Datas::CardChestConfigData>(CardType::Chest, 2);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->chest_type, Cindervault::GlobalEnums::CardChestType::GoldenChest);
}

} // namespace
