/*
 * Feeds JSON table texts to the content storages through FakeConfigs and checks what their lookups
 * return. A test sets its texts first and calls Configure afterwards, because Configure is the
 * step that reads the text; the lookups then work on the loaded rows. The cases pin down file
 * order, first match on duplicate ids, the result for unknown ids, stepping through combo rows by
 * address, and cells whose record type depends on their keys.
 */
#include "DataTestSupport.h"

#include "game/data/ConfigError.h"

#include <gtest/gtest.h>

using namespace Cindervault::Storages;
using namespace Cindervault::GlobalEnums;
using DataTestSupport::FakeConfigs;
using DataTestSupport::TextHeld;

namespace
{

// Adds the braces around a field list, so a raw string that ends in an open "details": can be
// joined with a cell built at run time.
std::string Row(const std::string& fields)
{
    return "{" + fields + "}";
}

TEST(ContentTablesTest, DialoguesOfAGroupKeepFileOrder)
{
    FakeConfigs configs;
    // TextHeld turns the object into a quoted, escaped JSON string, the form in which the details
    // column is read.
    const std::string details = TextHeld(R"({"phrase_key": "p"})");
    // Group 7 stands at positions 0, 2 and 4 with ids 30, 10 and 20, so sorting by id would give
    // 10, 20, 30 and fail. The row of group 2 has no dialogue_id and must still load.
    configs.Set("Dialogues", "[" + Row(R"("group_id": 7, "dialogue_id": 30, "details": )" + details) + "," +
                                 Row(R"("group_id": 1, "dialogue_id": 1, "details": )" + details) + "," +
                                 Row(R"("group_id": 7, "dialogue_id": 10, "details": )" + details) + "," +
                                 Row(R"("group_id": 2, "details": )" + details) + "," +
                                 Row(R"("group_id": 7, "dialogue_id": 20, "details": )" + details) + "]");
    configs.Dialogue.Configure();
    std::vector<int> ids;
    for (const auto& line : configs.Dialogue.GetDialogues(7))
        ids.push_back(line.dialogue_id);
    EXPECT_EQ(ids, (std::vector<int>{30, 10, 20}));
    // An unknown group is an empty list, not an error.
    EXPECT_TRUE(configs.Dialogue.GetDialogues(99).empty());
}

TEST(ContentTablesTest, SingleRowLookupsTakeTheFirstMatch)
{
    FakeConfigs configs;
    const std::string goal = TextHeld(R"({"rooms_amount": 3})");
    // Two rows share id 4. The load accepts the duplicate, and the lookup must give the earlier
    // row.
    configs.Set("Quests", "[" + Row(R"("quest_id": 4, "title_key": "first", "details": )" + goal) + "," +
                              Row(R"("quest_id": 4, "title_key": "second", "details": )" + goal) + "]");
    // Values stay texts until IntValue or FloatValue converts them, so "2,5" loads without
    // complaint. " -2 " shows that blanks around a number are tolerated.
    configs.Set("General", R"([{"key": "Speed", "value": "1"}, {"key": "speed", "value": " -2 "},
                               {"key": "ratio", "value": "2.5"}, {"key": "bad", "value": "2,5"}])");
    configs.Set("PlayerStats", R"([{"stat_type": "Stealth", "stat_level": 1, "stat_value": "5"}])");
    // "[]" is a loaded table without rows, so its list lookups return empty lists. A blank text
    // would leave the table absent and the lookups would throw.
    configs.Set("Drop", "[]");
    configs.Set("LevelRooms", "[]");
    configs.Quests.Configure();
    configs.General.Configure();
    configs.PlayerStats.Configure();
    configs.Drop.Configure();
    configs.LevelRooms.Configure();

    // ASSERT ends the test here, as the next check dereferences the pointer.
    ASSERT_NE(configs.Quests.GetQuestById(4), nullptr);
    EXPECT_EQ(configs.Quests.GetQuestById(4)->title_key, "first");
    EXPECT_EQ(configs.Quests.GetQuestById(5), nullptr);

    ASSERT_NE(configs.General.GetConfig("speed"), nullptr);
    EXPECT_EQ(configs.General.GetConfig("speed")->IntValue(), -2) << "keys match case-sensitively";
    EXPECT_EQ(configs.General.GetConfig("Speed")->IntValue(), 1);
    EXPECT_EQ(configs.General.GetConfig("SPEED"), nullptr);
    EXPECT_FLOAT_EQ(configs.General.GetConfig("ratio")->FloatValue(), 2.5f);
    // The whole text must convert: "2,5" is not read as 2, and "2.5" is not cut down to 2 when an
    // int is asked for.
    EXPECT_THROW(configs.General.GetConfig("bad")->FloatValue(), ConfigError);
    EXPECT_THROW(configs.General.GetConfig("ratio")->IntValue(), ConfigError);

    // Type and level must both match; the right type at level 2 finds nothing.
    EXPECT_NE(configs.PlayerStats.GetStatConfig(PlayerStatType::Stealth, 1), nullptr);
    EXPECT_EQ(configs.PlayerStats.GetStatConfig(PlayerStatType::Stealth, 2), nullptr);
    EXPECT_TRUE(configs.Drop.GetDropById(3).empty());
    EXPECT_TRUE(configs.LevelRooms.GetLevelRooms(1).empty());
}

TEST(ContentTablesTest, ComboGradesStepByIdentity)
{
    FakeConfigs configs;
    // The first and third rows are equal in value. A search by value from the third row would stop
    // at the first and return the second instead of the end.
    configs.Set("Combo", R"([{"combo_count": 0}, {"combo_count": 5}, {"combo_count": 0}])");
    configs.Combo.Configure();
    // Bound by reference because GetNextComboConfig compares addresses; the address of a copy
    // would not count as a row.
    const auto& first = configs.Combo.GetFirstComboConfig();
    const auto* second = configs.Combo.GetNextComboConfig(&first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->combo_count, 5);
    const auto* third = configs.Combo.GetNextComboConfig(second);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(configs.Combo.GetNextComboConfig(third), nullptr);

    const auto copy = *third; // equal values, but no row of the table
    // A pointer that is no row of the table starts over at the first row, and so does null.
    EXPECT_EQ(configs.Combo.GetNextComboConfig(&copy), &first);
    EXPECT_EQ(configs.Combo.GetNextComboConfig(nullptr), &first);

    // An empty table configures without error, but there is no first row to return a reference to,
    // so the lookup throws. This reload comes last because the pointers above refer to the old
    // rows.
    configs.Set("Combo", "[]");
    configs.Combo.Configure();
    EXPECT_THROW(configs.Combo.GetFirstComboConfig(), ConfigError);
}

TEST(ContentTablesTest, RowsWithPolymorphicCellsLoad)
{
    FakeConfigs configs;
    // room_type_info is text-held while arrows is a plain inline array. small_image without card
    // or altar keys selects the campfire record; room_type plays no part in that choice.
    configs.Set("LevelRooms", R"([{"level_id": 1, "room_id": 0, "room_type_info": )" +
                                  TextHeld(R"({"room_type": 4, "small_image": "fire"})") +
                                  R"(, "arrows": [{"arrow_type": "Forward", "arrow_room_id": -1}]}])");
    configs.Set("NpcShop", R"([{"seller_id": 2, "item_info": )" +
                               TextHeld(R"({"card_type": 5, "card_id": 1})") + R"(, "price_info": )" +
                               TextHeld(R"({"resource_type": 1, "resource_count": "1K"})") + "}]");
    configs.Set("PlayerProfileLevel", R"([{"level": 2, "hp": "100", "timeToMaxHp": 30}])");
    configs.LevelRooms.Configure();
    configs.NpcShop.Configure();
    configs.PlayerProfile.Configure();

    const auto rooms = configs.LevelRooms.GetLevelRooms(1);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_NE(dynamic_cast<const Datas::LevelRoomTypeCampfire*>(rooms[0].room_type_info.get()), nullptr);
    ASSERT_EQ(rooms[0].arrows.size(), 1u);
    // The -1 in the table is the marker for the next level, not a room id.
    EXPECT_EQ(rooms[0].arrows[0].arrow_room_id, Datas::RoomArrowData::NextLevelRoomIndex);

    const auto offers = configs.NpcShop.GetShopConfigsById(2);
    ASSERT_EQ(offers.size(), 1u);
    const auto* price = dynamic_cast<const Datas::NpcShopResourceInfo*>(offers[0].price_info.get());
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->resource_count, "1K");

    ASSERT_NE(configs.PlayerProfile.GetLevelConfig(2), nullptr);
    EXPECT_EQ(configs.PlayerProfile.GetLevelConfig(2)->timeToMaxHp, 30);

    // The same item_info was accepted above as a text; written inline it must fail the load.
    configs.Set("NpcShop", R"([{"seller_id": 2, "item_info": {"card_type": 5, "card_id": 1}}])");
    EXPECT_THROW(configs.NpcShop.Configure(), ConfigError) << "text-held cells must be texts";
}

} // namespace
