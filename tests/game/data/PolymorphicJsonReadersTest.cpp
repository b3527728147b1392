/*
 * Checks that the JSON converters choose a concrete record type from the keys an object has,
 * reject objects that fit no rule, and fill the chosen record's fields and defaults. The
 * converters return different base types, so small wrappers reduce them to one signature that
 * yields the dynamic type, and a table of cases can then drive them. A case's text is parsed by
 * ReadJsonText, which hands the value to the reader along with a JsonReadContext naming the table
 * for error messages.
 */
#include "DataTestSupport.h"

#include "game/data/ConfigError.h"
#include "game/data/PolymorphicJsonReaders.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

using namespace Cindervault::Storages::Datas;
using namespace Cindervault::Utils;
using Cindervault::Storages::ConfigError;
using Cindervault::Storages::ReadJsonText;
using DataTestSupport::TextHeld;

namespace
{

// typeid on the dereferenced pointer gives the type of the object itself, not the base the
// converter declares. A null pointer maps to void, so a missing record can be compared like the
// others instead of being dereferenced.
template <typename T> std::type_index KindOf(const std::shared_ptr<const T>& value)
{
    return value ? std::type_index(typeid(*value)) : std::type_index(typeid(void));
}

// Reads `object` as the text-held cell a table would hold, or inline when the reader takes it in place.
using Reader = std::function<std::type_index(JsonValue, JsonReadContext&)>;

// Calls read with the value of a cell written as JSON text.
template <typename F> auto ReadCell(const std::string& json, F read)
{
    // Passes on whatever read returns, so the same helper serves type indexes, lists and shared
    // pointers.
    return ReadJsonText(json, read);
}

// These wrappers hide the converter's own result type behind type_index; without that, readers of
// different bases could not sit in one array.
const Reader Memory = [](JsonValue v, JsonReadContext& c)
{ return KindOf(CardMemoryInfoJsonConverter::Read(v, c)); };
const Reader Potion = [](JsonValue v, JsonReadContext& c)
{ return KindOf(CardPotionInfoJsonConverter::Read(v, c)); };
// The debuff reader takes its object inline. A text-held object is an error for it, as a case
// further down shows.
const Reader Debuff = [](JsonValue v, JsonReadContext& c)
{ return KindOf(CardDebuffDataJsonConverter::Read(v, c)); };
const Reader Details = [](JsonValue v, JsonReadContext& c)
{ return KindOf(DialogueConfigDetailsJsonConverter::Read(v, c)); };
const Reader Drop = [](JsonValue v, JsonReadContext& c)
{ return KindOf(DropConfigDetailsJsonConverter::Read(v, c)); };
const Reader Room = [](JsonValue v, JsonReadContext& c)
{ return KindOf(LevelRoomTypeInfoJsonConverter::Read(v, c)); };
const Reader Shop = [](JsonValue v, JsonReadContext& c)
{ return KindOf(NpcShopInfoJsonConverter::Read(v, c)); };
const Reader Quest = [](JsonValue v, JsonReadContext& c)
{ return KindOf(QuestConfigDetailsJsonConverter::Read(v, c)); };
// The list readers (their cases are wrapped in a list): the kind of the first element.
const Reader Reply = [](JsonValue v, JsonReadContext& c)
{
    // The reader returns a list, while a case describes a single element, so the test puts
    // brackets around the object before it gets here. at(0) throws on an empty list instead of
    // reading past its end.
    auto list = DialogueReplyJsonConverter::Read(v, c);
    return KindOf(list.at(0));
};
const Reader Impact = [](JsonValue v, JsonReadContext& c)
{
    auto list = BossDialogueImpactsDataJsonConverter::Read(v, c);
    return KindOf(list.at(0));
};

// One object and the record type it must produce.
struct ChoiceCase
{
    // More than a label: the prefixes "reply:" and "impact:" tell the test to wrap the object in a
    // list, so a new case for those readers must start with one of them.
    const char* Name;
    Reader Read;
    // True when the object must be quoted as a JSON string before it is read, false when the
    // reader takes it in place.
    bool TextHeld;
    const char* Object;
    std::type_index Expected;
};

// Several objects satisfy more than one rule on purpose, so these cases also fix the order in
// which the rules are tried. Reordering the checks in a converter changes the chosen type even
// though each rule stays the same.
TEST(PolymorphicJsonReadersTest, TheKindFollowsWhichKeysArePresent)
{
    // For a room, card_type with card_id gives the simple record even if card_groups is there too;
    // with card_groups alone it gives the group record; altar_type beats small_image. card_type by
    // itself satisfies no card rule, so {"card_type": 1, "small_image": "a"} ends as a campfire.
    // Presence counts, not the value: "small_image": null is still a campfire, and a null
    // phrase_key still leads to the transit record. For memory, debuff_data with equipment_type
    // gives the equipment record, not the debuff one.
    const ChoiceCase cases[] = {
        {"memory: debuff", Memory, true, R"({"debuff_data": {}})", typeid(MonsterDebuffInfo)},
        {"memory: debuff + equipment", Memory, true, R"({"debuff_data": {}, "equipment_type": 2})",
         typeid(EquipmentLooseInfo)},
        {"memory: buff wins over attack", Memory, true, R"({"player_buff_data": {}, "attacks_count": 2})",
         typeid(PlayerBuffInfo)},
        {"memory: attack", Memory, true, R"({"attacks_count": 2, "damage_modifier": 1.5})",
         typeid(PlayerAttackInfo)},
        {"memory: fixed damage", Memory, true, R"({"attacks_count": 2, "damage_value": "5K"})",
         typeid(DealDamageInfo)},
        {"memory: equipment", Memory, true, R"({"equipment_type": 2})", typeid(EquipmentLooseInfo)},
        {"memory: restorative", Memory, true, R"({"player_targeted": true})", typeid(RestorativeInfo)},
        {"potion: attribute", Potion, true, R"({"attribute_type": 1, "debuff_data": {}})",
         typeid(CardPotionAttributeInfo)},
        {"potion: debuff", Potion, true, R"({"debuff_data": {"debuff_type": 4}})",
         typeid(CardPotionDebuffInfo)},
        {"debuff: modified", Debuff, false, R"({"damage_modifier": 2})", typeid(CardModifiedDebuffData)},
        {"debuff: plain", Debuff, false, R"({"debuff_type": 1})", typeid(CardDebuffData)},
        {"impact: debuff wins", Impact, false, R"({"player_debuff": [], "stat_type": []})",
         typeid(BossDialogueImpactPlayerDebuff)},
        {"impact: stats", Impact, false, R"({"stat_type": [1]})", typeid(BossDialogueImpactStatChange)},
        {"impact: plain", Impact, false, R"({"impact_key": "a"})", typeid(BossDialogueImpactData)},
        {"details: null phrase still counts", Details, true,
         R"({"phrase_key": null, "next_dialogue_group": 3})", typeid(TransitToNextDialogueDetails)},
        {"details: simple", Details, true, R"({"phrase_key": "p", "replies": []})",
         typeid(SimpleDialogueDetails)},
        {"details: replies", Details, true, R"({"replies": []})", typeid(ReplyableDialogueDetails)},
        {"reply: trade wins", Reply, false, R"({"card_id": 1, "action_key": "a"})",
         typeid(DialogueReplyTrade)},
        {"reply: icon", Reply, false, R"({"icon_key": "i", "action_key": "a"})",
         typeid(DialogueReplyActionIcon)},
        {"reply: action", Reply, false, R"({"action_key": "a"})", typeid(DialogueReplyActionKey)},
        {"reply: icon alone is plain", Reply, false, R"({"icon_key": "i"})", typeid(DialogueReplyData)},
        {"drop: cards", Drop, true, R"({"card_type": 2, "card_id": []})", typeid(DropConfigCardDetails)},
        {"drop: resource", Drop, true, R"({"resource_type": 1, "resource_value": []})",
         typeid(DropConfigResourceDetails)},
        {"drop: container", Drop, true, R"({"container_type": 2, "add_amount": 1})",
         typeid(DropConfigContainerCardsDetails)},
        {"drop: ad", Drop, true, R"({"ad_drop_id": 3, "card_type": 1})", typeid(DropConfigAdCardDetails)},
        {"room: simple", Room, true, R"({"card_type": 1, "card_id": [], "card_groups": []})",
         typeid(LevelRoomTypeCardSimple)},
        {"room: group", Room, true, R"({"card_type": 1, "card_groups": []})", typeid(LevelRoomTypeCardGroup)},
        {"room: altar", Room, true, R"({"altar_type": 2, "small_image": "a"})", typeid(LevelRoomTypeAltar)},
        {"room: campfire", Room, true, R"({"small_image": "a"})", typeid(LevelRoomTypeCampfire)},
        {"room: card type alone falls through", Room, true, R"({"card_type": 1, "small_image": "a"})",
         typeid(LevelRoomTypeCampfire)},
        {"room: a null value counts as present", Room, true, R"({"small_image": null})",
         typeid(LevelRoomTypeCampfire)},
        {"room: plain", Room, true, R"({"room_type": 4})", typeid(LevelRoomTypeInfo)},
        {"shop: card", Shop, true, R"({"card_type": 2, "card_id": 1})", typeid(NpcShopCardInfo)},
        {"shop: resource", Shop, true, R"({"resource_type": 1, "resource_count": "5"})",
         typeid(NpcShopResourceInfo)},
        {"quest: rooms", Quest, true, R"({"rooms_amount": 3, "rooms_id": []})", typeid(PassRoomsDetails)},
        {"quest: specific rooms", Quest, true, R"({"rooms_id": [], "is_single_room": true})",
         typeid(PassSpecificRoomsDetails)},
        {"quest: collect", Quest, true, R"({"item_type": 2, "items_id": [], "item_amount": 1})",
         typeid(CollectItemDetails)},
        {"quest: kill", Quest, true, R"({"monster_chain_id": [], "monster_amount": 1})",
         typeid(KillMonsterDetails)},
        {"quest: spend", Quest, true, R"({"resource_type": 1, "spend_amount": "1K"})",
         typeid(SpendResourceDetails)},
        {"quest: level", Quest, true, R"({"player_level": 5, "item_type": 1})", typeid(LevelUpDetails)},
    };
    for (const auto& c : cases)
    {
        // A context per case keeps the position tracked for errors from carrying over into the
        // next one.
        JsonReadContext context("test");
        const std::string_view name = c.Name;
        // The list readers refuse a bare object, so their cases need the brackets added below.
        const bool isList = name.starts_with("reply:") || name.starts_with("impact:");
        // Quoting comes before the brackets: the list itself is inline JSON, and a quoted list
        // would reach the reader as a text.
        const std::string cell = c.TextHeld ? TextHeld(c.Object) : c.Object;
        EXPECT_EQ(ReadCell(isList ? "[" + cell + "]" : cell, [&](JsonValue v) { return c.Read(v, context); }),
                  c.Expected)
            << c.Name;
    }
}

TEST(PolymorphicJsonReadersTest, NoRuleAndWrongFormsFail)
{
    // Near misses: the objects hold some keys of a rule but not enough, such as card_type without
    // card_id for a drop, or rooms_id without is_single_room for a quest. The rest have the wrong
    // form, for example an inline object where a text is required.
    const struct
    {
        const char* Name;
        Reader Read;
        // An owning string, because TextHeld returns a temporary that would be gone before the
        // loop runs.
        std::string Value;
        const char* Message; // empty: any error
    } cases[] = {
        {"memory: attack count alone", Memory, TextHeld(R"({"attacks_count": 2})"),
         "Invalid JSON for Memory Info"},
        {"drop: no rule", Drop, TextHeld(R"({"card_type": 2})"), "Invalid JSON for DropConfigDetails"},
        {"shop: no rule", Shop, TextHeld(R"({"card_id": 2})"), "Invalid JSON for NpcShopInfo"},
        {"potion: no rule", Potion, TextHeld(R"({"potion_value": "5"})"), ""},
        {"details: no rule", Details, TextHeld(R"({"speaker": 1})"), ""},
        {"quest: no rule", Quest, TextHeld(R"({"rooms_id": []})"), ""},
        {"text-held: inline object", Drop, std::string(R"({"ad_drop_id": 1})"), ""},
        {"text-held: null", Quest, "null", ""},
        {"text-held: empty", Room, "\"\"", ""},
        {"text-held: not JSON", Shop, TextHeld("{card"), ""},
        {"text-held: an array", Drop, TextHeld("[1]"), ""},
        {"debuff: not an object", Debuff, TextHeld("{}"), ""},
    };
    for (const auto& c : cases)
    {
        JsonReadContext context("test");
        try
        {
            // The result is dropped; reaching the next line at all means that the reader accepted
            // the cell.
            ReadCell(c.Value, [&](JsonValue v) { return c.Read(v, context); });
            ADD_FAILURE() << c.Name;
        }
        catch (const ConfigError& error)
        {
            // Tests the first character, so an empty Message skips the comparison and leaves the
            // exception type as the sole requirement.
            if (*c.Message)
            {
                // The context adds the prefix from the name it was built with. No row or key
                // follows, as the reader is called here without a table around it.
                EXPECT_EQ(std::string(error.what()), std::string("table \"test\": ") + c.Message) << c.Name;
            }
        }
    }

    JsonReadContext context("test");
    // converter is a generic parameter, so function pointers with different return types can share
    // this lambda, and the return type follows the converter passed.
    auto read = [&context](const std::string& cell, auto converter)
    { return ReadCell(cell, [&](JsonValue v) { return converter(v, context); }); };
    // Replies must be a list, and a single object is not taken as a list of one. Impacts refuse a
    // text with content but accept an empty one as no impacts.
    EXPECT_THROW(read("{}", &DialogueReplyJsonConverter::Read), ConfigError);
    EXPECT_THROW(read("\"x\"", &BossDialogueImpactsDataJsonConverter::Read), ConfigError);
    EXPECT_TRUE(read("\"\"", &BossDialogueImpactsDataJsonConverter::Read).empty());
    // Memory info is optional: an empty text or null gives a null pointer. Other text-held readers
    // fail on such cells, as the Room and Quest cases above show.
    EXPECT_EQ(read("\"\"", &CardMemoryInfoJsonConverter::Read), nullptr);
    EXPECT_EQ(read("null", &CardMemoryInfoJsonConverter::Read), nullptr);
}

TEST(PolymorphicJsonReadersTest, ChosenRecordsReadTheirFieldsAndDefaults)
{
    JsonReadContext context("test");
    // Quotes its argument before reading, so the objects below can be written as plain JSON.
    // Objects nested inside are escaped along with the outer one and need no quoting of their own.
    auto read = [&context](const std::string& held, auto converter)
    { return ReadCell(TextHeld(held), [&](JsonValue v) { return converter(v, context); }); };
    // The cast gives null if another record type was chosen, so the ASSERT after it checks the
    // choice and guards the field reads.
    auto room = std::dynamic_pointer_cast<const LevelRoomTypeCardSimple>(
        read(R"({"room_type": 2, "card_type": "Boss", "card_id": [{"value": 3, "chance": 0.5}]})",
             &LevelRoomTypeInfoJsonConverter::Read));
    ASSERT_NE(room, nullptr);
    // room_type came as the number 2 and card_type as the name "Boss"; both forms must reach the
    // right member.
    EXPECT_EQ(room->room_type, Cindervault::GlobalEnums::RoomType::Card);
    EXPECT_EQ(room->card_type, Cindervault::GlobalEnums::RoomCardType::Boss);
    // drop_id and room_pass_dialogue_id are absent from the object, so these are the record's
    // defaults: a list holding 0, and -1.
    EXPECT_EQ(room->drop_id, std::vector<int>{0});
    EXPECT_EQ(room->room_pass_dialogue_id, -1);
    ASSERT_EQ(room->card_id.size(), 1u);
    EXPECT_FLOAT_EQ(room->card_id[0].chance, 0.5f);

    // The same object stays a plain debuff as a player buff, and becomes a modified one under debuff_data.
    const std::string debuff = R"({"debuff_type": 10004, "debuff_value": "3", "damage_modifier": 1.5})";
    auto buff = std::dynamic_pointer_cast<const PlayerBuffInfo>(
        read(R"({"player_buff_data": )" + debuff + "}", &CardMemoryInfoJsonConverter::Read));
    // Checks the nested pointer too, since the next line reads through it.
    ASSERT_TRUE(buff && buff->buff_data);
    EXPECT_EQ(buff->buff_data->debuff_value, "3");
    auto monster = std::dynamic_pointer_cast<const MonsterDebuffInfo>(
        read(R"({"debuff_data": )" + debuff + "}", &CardMemoryInfoJsonConverter::Read));
    ASSERT_NE(monster, nullptr);
    // A second choice inside the first: debuff_data selected the outer record, and damage_modifier
    // now selects the type of the inner one.
    auto modified = std::dynamic_pointer_cast<const CardModifiedDebuffData>(monster->debuff_data);
    ASSERT_NE(modified, nullptr);
    EXPECT_FLOAT_EQ(modified->damage_modifier, 1.5f);

    auto equipment = std::dynamic_pointer_cast<const EquipmentLooseInfo>(
        read(R"({"equipment_type": "Weapon"})", &CardMemoryInfoJsonConverter::Read));
    ASSERT_NE(equipment, nullptr);
    // With equipment_type alone the remaining fields keep their defaults: one item, chain -1 and
    // no debuff.
    EXPECT_EQ(equipment->amount, 1);
    EXPECT_EQ(equipment->chain_id, -1);
    EXPECT_FALSE(equipment->debuff_data.has_value());

    // Replies inside a text-held details cell go through the reply reader again.
    auto details = std::dynamic_pointer_cast<const ReplyableDialogueDetails>(
        read(R"({"replies": [{"phrase_key": "a", "next_dialogue_group": -1}, {"action_key": "go"}]})",
             &DialogueConfigDetailsJsonConverter::Read));
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(details->replies.size(), 2u);
    // The -1 in the table is the marker that ends the conversation, not a group id.
    EXPECT_EQ(details->replies[0]->next_dialogue_group, DialogueReplyData::LastDialogue);
    // The two replies get their types separately, so one list can mix a plain reply with an action
    // reply.
    EXPECT_NE(dynamic_cast<const DialogueReplyActionKey*>(details->replies[1].get()), nullptr);
}

} // namespace
