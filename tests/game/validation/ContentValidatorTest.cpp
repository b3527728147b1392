/*
 * Tests the content validator by taking a small consistent set of tables, planting a fault and
 * looking for the problem that should name it. BaseContent builds the tables as JSON, Validate
 * serves them to the validator as text, and Has searches the returned problems by table, row, key
 * and part of the message. Tests with many faults hand them to ExpectFound, which starts from new
 * content for each one, while the asset tests add a catalog and libraries. Several faults pick
 * rows by index, so the order in which BaseContent adds rows must not change without them. The
 * last test runs the validator on the shipped assets.
 */
#include "support/TestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/scene/GameObject.h"
#include "game/battle/effects/EffectTemplates.h"
#include "game/data/validation/ContentValidator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <string>

using namespace Cindervault;
using Cindervault::Validation::ContentProblem;
using Cindervault::Validation::ContentValidator;
using nlohmann::json;

namespace
{

// Text writes one column for each of these, so a fault can blank a single language and leave the
// other seven filled.
const char* const Languages[] = {"en_US", "uk_UA", "fr_FR", "es_ES", "de_DE", "it_IT", "ja_JP", "ko_KR"};

// A small content set that satisfies every check; each test breaks one thing in it.
struct Content
{
    // Table name to an array of rows. A name used for the first time holds a null value, which
    // push_back turns into an array, so the helpers below need no table to exist beforehand.
    std::map<std::string, json> Tables;

    void Text(const std::string& table, const std::string& key)
    {
        // A key is added once across the localization tables, even when a later call names another
        // table. Cards that share an image_key, such as the five weapons on "weapon_blade",
        // therefore get one title and one description. DialogueLocalization is tested separately
        // because it lacks the common prefix.
        for (const auto& [name, rows] : Tables)
            if (name.rfind("Localization", 0) == 0 || name == "DialogueLocalization")
                for (const auto& row : rows)
                    if (row["key"] == key)
                        return;
        json row = {{"key", key}};
        for (const char* language : Languages)
            row[language] = key + " text";
        Tables[table].push_back(row);
    }
    void CardTexts(const std::string& imageKey)
    {
        Text("Localization_CardsOther", imageKey + "_title");
        Text("Localization_CardsOther", imageKey + "_desc");
    }
    void Card(const std::string& table, json row)
    {
        // The key has to be read before the row is moved into the table. A row without image_key
        // throws here, since a null value does not convert to a string.
        CardTexts(row["image_key"]);
        Tables[table].push_back(std::move(row));
    }
    void Line(int group, int dialogueId, json details)
    {
        // The details are stored as a string that holds JSON, not as a nested object, so a fault
        // inside them goes through EditInner or replaces the whole string.
        Tables["Dialogues"].push_back({{"group_id", group},
                                       {"dialogue_id", dialogueId},
                                       {"speaker_name_key", ""},
                                       {"speaker_image_key", ""},
                                       {"details", details.dump()}});
    }
    void Phrase(const std::string& key) { Text("DialogueLocalization", key); }
    void Room(int room, json info, json arrows)
    {
        // room_type_info becomes text, but arrows stays a nested array that tests can edit
        // directly. The level is fixed at 0; a test that wants a room on another level overwrites
        // level_id in the row it has just added.
        Tables["LevelRooms"].push_back({{"level_id", 0},
                                        {"room_id", room},
                                        {"room_type_info", info.dump()},
                                        {"room_back_key", "stone"},
                                        {"card_back_key", "stone"},
                                        {"arrows", arrows}});
    }
    void Drop(int dropId, json details, float chance = 100)
    {
        // Rows with the same drop_id form one set, and problems number its entries from 0 in row
        // order. BaseContent gives set 12 a single gold row, so a row that a test adds to it is
        // "drop_id 12, entry 1".
        Tables["Drop"].push_back(
            {{"drop_id", dropId}, {"drop_details", details.dump()}, {"drop_chance", chance}});
    }
    json& Row(const std::string& table, const std::string& field, int value)
    {
        // Returns the first match, as a reference into the table's array: adding or erasing rows
        // there can leave it dangling, so use it before changing the table.
        for (auto& row : Tables.at(table))
            if (row[field] == value)
                return row;
        // Throwing stops a case whose row does not exist. Returning quietly would let a negative
        // case pass on content that was never changed.
        throw std::logic_error("no such fixture row");
    }
    json& RoomRow(int room) { return Row("LevelRooms", "room_id", room); }
    // Rewrites a row field that holds JSON as text.
    void EditInner(json& row, const std::string& field, const std::function<void(json&)>& edit)
    {
        // The field has to hold a string, otherwise get throws. The edit works on the parsed copy,
        // and nothing reaches the row until the copy is dumped back.
        json inner = json::parse(row[field].get<std::string>());
        edit(inner);
        row[field] = inner.dump();
    }
};

// The problem messages show the directions as names: 1 is Forward, 3 Right, 4 Left and 6
// ForwardLeft. Rooms are joined by opposite pairs, which in this content are 1 with 2, 3 with 4,
// and 6 with 7. Room -1 is the exit from the level and needs no arrow back.
json Arrow(int direction, int room)
{
    return {{"arrow_type", direction}, {"arrow_room_id", room}};
}

// The card type of a room is numbered differently from that of a drop: here 1 draws from
// Cards_Monsters and 4 is the boss, whereas in CardDrop 4 means Cards_Junk. Chain and level each
// have one candidate, so the room can show just one card. A drop of -1 passes although no such set
// exists, as the merchant's room shows.
json CardRoom(int roomCardType, int chain, int level, int drop)
{
    return {{"room_type", 2},
            {"card_type", roomCardType},
            {"card_id", json::array({{{"value", chain}, {"chance", 1}}})},
            {"card_level", json::array({{{"value", level}, {"chance", 1}}})},
            {"drop_id", json::array({drop})},
            {"room_pass_dialogue_id", -1}};
}

json CardDrop(int cardType, int chain, int level)
{
    // A card is named by chain and level, not by its id. CardDrop(4, 1, 1) finds the junk row with
    // chain_id 1 at level 1.
    return {{"card_type", cardType},
            {"card_id", json::array({{{"value", chain}, {"chance", 1}}})},
            {"card_level", json::array({{{"value", level}, {"chance", 1}}})}};
}

json GoldDrop()
{
    // Amounts are listed by the level of the card that drops them. The monsters and the boss are
    // level 99, so the second entry is the one they need; without it their rooms are reported.
    return {{"resource_type", 1},
            {"resource_value", json::array({{{"card_level", 1}, {"resource_value", {"1", "2"}}},
                                            {{"card_level", 99}, {"resource_value", {"1", "2"}}}})}};
}

// Builds the consistent content that the faults start from. Row order carries meaning here: in
// Localization, index 1 is the dungeon name and the last but one is "quest_1_desc"; in Drop, rows
// 0 to 2 are set 10 and rows 3 and 4 are set 11. Add new rows behind these or adjust the indexes
// in the tests.
Content BaseContent()
{
    Content c;
    for (const char* table : {"Localization", "Localization_CardsMonsters", "Localization_CardsArmor",
                              "Localization_CardsWeapons", "Localization_CardsOther", "DialogueLocalization"})
        c.Tables[table] = json::array();
    // These stay empty but have to exist: Validate hands out "[]" for an empty array and an empty
    // string for a name it does not find.
    for (const char* table : {"General", "Combo", "PlayerPerks", "PlayerStats", "PlayerUltimates"})
        c.Tables[table] = json::array();

    // Shared by the two monsters and the boss, which is a monster row with further fields merged
    // into it. Numbers used in battle are strings, while id, level and chain are integers.
    auto monster = [](int id, int chain, int level, const std::string& key, json abilities)
    {
        return json{{"id", id},         {"level", level},     {"chain_id", chain},
                    {"image_key", key}, {"atk", "1"},         {"hp", "10"},
                    {"def", "0"},       {"escape_chance", 0}, {"abilities", abilities}};
    };
    c.Card("Cards_Monsters", monster(1, 90, 99, "monster_rat", json::array()));
    c.Card("Cards_Monsters", monster(2, 91, 99, "monster_bat", json::array()));
    json boss = monster(0, 50, 99, "boss_warden",
                        json::array({{{"debuff_type", 4},
                                      {"debuff_value", "1"},
                                      {"debuff_duration", 3},
                                      {"debuff_frequency", 1},
                                      {"debuff_chance", 100}}}));
    // update merges the fields only the boss has into the monster row. The root named by the final
    // dialogue equals default_root_key, and dialogue group 20 exists; a branch under another root
    // name is a problem.
    boss.update(
        {{"start_dialogue_id", -1},
         {"return_dialogue_ids", {-1}},
         {"final_dialogue_ids", json::array({{{"root_key", "tutorial_long"}, {"dialogue_id", {20}}}})},
         {"player_death_dialogue_ids", json::array()},
         {"roots_data", json::array()},
         {"default_root_key", "tutorial_long"},
         {"impacts_data", json::array()}});
    c.Card("Cards_Boss", boss);
    // Three links have to hold for the merchant: chain 1 at level 0 is what room 4 shows, seller
    // 100 has an offer in NpcShop, and dialogue groups 0 and 1 exist.
    c.Card("Cards_Npc", {{"id", 10},
                         {"level", 0},
                         {"chain_id", 1},
                         {"image_key", "npc_pedlar_card"},
                         {"first_meet_dialogue_id", 0},
                         {"greet_dialogue_ids", {1}},
                         {"seller_id", 100},
                         {"name_key", "npc_pedlar"}});
    c.Text("Localization", "npc_pedlar");
    // Among these ids are weapons the tutorial and the shop demonstration refer to by number.
    // Tests rename them by position: index 0 is id 0, index 2 is id 26 and index 4 is id 200157.
    for (int id : {0, 20, 26, 200156, 200157})
        c.Card("Cards_Weapons", {{"id", id},
                                 {"level", 1},
                                 {"chain_id", id},
                                 {"image_key", "weapon_blade"},
                                 {"atk", "6"},
                                 {"subtype", 1},
                                 {"rarity_type", 1},
                                 {"hand_type", 1},
                                 {"player_class", 0},
                                 {"price", "25"}});
    for (int id : {2, 86, 200480, 200481, 200482, 200483, 200484, 200485, 200486, 200487, 200488, 200489})
        c.Card("Cards_Armor", {{"id", id},
                               {"level", 1},
                               {"chain_id", id},
                               {"image_key", "armor_cap"},
                               {"def", "1"},
                               {"hp", "4"},
                               {"rarity_type", 1},
                               {"body_type", 1},
                               {"player_class", 0},
                               {"price", "18"}});
    for (int id : {0, 200046})
        c.Card("Cards_Potions", {{"id", id},
                                 {"level", 1},
                                 {"chain_id", id},
                                 {"image_key", "potion_heal"},
                                 {"potion_type", 1},
                                 {"potion_info", R"({"attribute_type":1,"potion_value":"40"})"},
                                 {"price", "8"}});
    for (int id : {1, 200008})
        c.Card("Cards_Spells",
               {{"id", id},
                {"level", 1},
                {"chain_id", id},
                {"image_key", "spell_bolt"},
                {"spell_type", 1},
                {"spell_value", "30"},
                {"spell_cost_info", json::array({{{"attribute_type", 2}, {"attribute_value", "4"}}})},
                {"price", "12"}});
    // Each card starts with a positive cost and with effect type 103, the VerticalSlash. The tests
    // on costs and effects alter ids 1, 11, 12 and 33 of this list.
    for (int id : {200007, 200008, 200009, 200010, 1, 11, 12, 26, 33})
        c.Card("Cards_Memory",
               {{"id", id},
                {"level", 1},
                {"chain_id", id},
                {"image_key", "memory_strike"},
                {"memory_subtype", 1},
                {"consumable", false},
                {"trigger_chance", 95},
                {"memory_info", R"({"attacks_count":1,"damage_modifier":1.0})"},
                {"cost_info", json::array({{{"attribute_type", 3}, {"attribute_value", "2"}}})},
                {"effect_type", 103}});
    for (int id : {1, 3})
        c.Card("Cards_Junk",
               {{"id", id}, {"level", 1}, {"chain_id", id}, {"image_key", "junk_nail"}, {"price", "5"}});
    c.Card("Cards_Chests", {{"id", 1},
                            {"level", -1},
                            {"chain_id", 1},
                            {"image_key", "chest_wooden"},
                            {"chest_type", 1},
                            {"drop_id", {10}}});

    // Entries have a chance of 100 unless told otherwise. Set 10 therefore surely gives three
    // things, the least the first tutorial monster may drop, and set 11 gives two, the least for
    // the second monster.
    c.Drop(10, GoldDrop());
    c.Drop(10, CardDrop(4, 1, 1));
    c.Drop(10, CardDrop(5, 0, 1));
    c.Drop(11, GoldDrop());
    c.Drop(11, CardDrop(4, 3, 1));
    c.Drop(12, GoldDrop());
    c.Drop(6000, GoldDrop());

    // The path runs from room 0 forward to 1, forward-left to 2, forward to the boss in 3, and
    // from there left to the merchant in 4 or out through room -1. Room 4 is added before room 3
    // because the boss room has to be the last row of the level.
    c.Room(0, {{"room_type", 0}}, json::array({Arrow(1, 1)}));
    c.Room(1, CardRoom(1, 90, 99, 10), json::array({Arrow(2, 0), Arrow(6, 2)}));
    c.Room(2, CardRoom(1, 91, 99, 11), json::array({Arrow(7, 1), Arrow(1, 3)}));
    c.Room(4, CardRoom(3, 1, 0, -1), json::array({Arrow(3, 3)}));
    c.Room(3, CardRoom(4, 50, 99, 12), json::array({Arrow(2, 2), Arrow(4, 4), Arrow(3, -1)}));
    c.Text("Localization", "0_dungeon_name");

    std::vector<int> groups;
    for (int g = 0; g <= 21; ++g)
        groups.push_back(g);
    for (int g = 52; g <= 61; ++g)
        groups.push_back(g);
    groups.push_back(112);
    for (int g : groups)
        if (g != 8)
        {
            c.Line(g, g * 10, {{"phrase_key", "dlg_" + std::to_string(g)}});
            c.Phrase("dlg_" + std::to_string(g));
        }
    c.Line(8, 80, {{"phrase_key", "dlg_8"}, {"next_dialogue_group", 9}});
    // The second line of group 8 offers the choice between the short and the long tutorial. Its
    // action keys are checked, and -1 ends the dialogue after either reply.
    c.Line(
        8, 81,
        {{"replies",
          json::array(
              {{{"phrase_key", "dlg_8_a"}, {"next_dialogue_group", -1}, {"action_key", "tutorial_short"}},
               {{"phrase_key", "dlg_8_b"}, {"next_dialogue_group", -1}, {"action_key", "tutorial_long"}}})}});
    for (const char* key : {"dlg_8", "dlg_8_a", "dlg_8_b"})
        c.Phrase(key);

    c.Tables["NpcShop"] = json::array({{{"seller_id", 100},
                                        {"slot_id", 0},
                                        {"item_info", R"({"card_type":5,"card_id":0})"},
                                        {"price_info", R"({"resource_type":1,"resource_count":"13"})"}}});
    // The chain runs from quest 0 to quest 1 and ends there with -1. Quest 1 hunts chain 90, the
    // rat, and both quests pay from drop set 6000.
    c.Tables["Quests"] = json::array({{{"quest_id", 0},
                                       {"next_quest_id", 1},
                                       {"title_key", "quest_0_title"},
                                       {"desc_key", "quest_0_desc"},
                                       {"reward_drop_id", 6000},
                                       {"details", R"({"rooms_amount":3})"}},
                                      {{"quest_id", 1},
                                       {"next_quest_id", -1},
                                       {"title_key", "quest_1_title"},
                                       {"desc_key", "quest_1_desc"},
                                       {"reward_drop_id", 6000},
                                       {"details", R"({"monster_chain_id":[90],"monster_amount":1})"}}});
    for (const char* key : {"quest_0_title", "quest_0_desc", "quest_1_title", "quest_1_desc"})
        c.Text("Localization", key);
    // The 40 experience needed for the first level lie below the 50 that the tutorial counts on.
    // One fault raises the value to 51, which is one too many.
    c.Tables["PlayerProfileLevel"] = json::array({{{"level", 1},
                                                   {"exp", 40},
                                                   {"hp", "100"},
                                                   {"mp", "12"},
                                                   {"ep", "14"},
                                                   {"atk", "10"},
                                                   {"def", "3"},
                                                   {"timeToMaxHp", 600},
                                                   {"timeToMaxMp", 300},
                                                   {"timeToMaxEp", 300},
                                                   {"reward_drop_id", 6000}}});
    c.Tables["LoadingQuotes"] =
        json::array({{{"level", 0}, {"quote_key", "quote_0"}, {"quote_position", 1}}});
    c.Text("Localization", "quote_0");
    return c;
}

// Runs the validator on tables held in memory. With no catalog and no libraries the image keys are
// not looked up, so BaseContent passes although it has no pictures.
std::vector<ContentProblem> Validate(const Content& content, Engine::AssetCatalog* catalog = nullptr,
                                     const Libraries::LibrariesData* libraries = nullptr,
                                     bool hasCodeTemplates = false)
{
    ContentValidator::Sources sources;
    sources.Texts = [&content](const std::string& path)
    {
        // Keeps what follows the first slash as the table name. Without a slash, find returns npos
        // and adding 1 wraps to 0, so the whole path is the name.
        const std::string name = path.substr(path.find('/') + 1);
        auto it = content.Tables.find(name);
        return it == content.Tables.end() ? std::string() : it->second.dump();
    };
    sources.Catalog = catalog;
    sources.Libraries = libraries;
    sources.HasCodeTemplates = hasCodeTemplates;
    // Has to stay alive until Run has returned, so that errors logged over a planted fault land in
    // the capture.
    Engine::LogCapture quiet;
    return ContentValidator(std::move(sources)).Run();
}

// One problem to a line, for the failure messages. It is streamed into the expectations, which
// evaluate it just when they fail.
std::string Describe(const std::vector<ContentProblem>& problems)
{
    std::string text;
    for (const auto& problem : problems)
        text += problem.ToString() + "\n";
    return text;
}

bool Has(const std::vector<ContentProblem>& problems, const std::string& table, const std::string& row,
         const std::string& key, const std::string& message)
{
    // Table, row and key have to match exactly, the message only in part. An empty message is
    // found in any text, so Has with "" asks whether that place has a problem at all. In a
    // negative check the row name must be spelt as the validator writes it, or the check passes
    // without testing anything.
    for (const auto& problem : problems)
        if (problem.Table == table && problem.Row == row && problem.Key == key &&
            problem.Message.find(message) != std::string::npos)
            return true;
    return false;
}

// A picture of w x h on a plain ground, with a filled box of another colour.
void SavePicture(const std::filesystem::path& file, std::array<uint8_t, 3> ground,
                 std::array<uint8_t, 3> motif, float left, float top, float right, float bottom)
{
    const int w = 40, h = 56;
    // Starts with each byte at 255 and the loop writes three of the four channels, so alpha stays
    // opaque.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // The edges are fractions of the size, with the right and bottom ones excluded. A box
            // from 0.2, 0.2 to 0.8, 0.7 on 40 x 56 pixels fills columns 8 to 31 and rows 12 to 39.
            const bool inside = x >= left * w && x < right * w && y >= top * h && y < bottom * h;
            for (int c = 0; c < 3; ++c)
                pixels[(static_cast<size_t>(y) * w + x) * 4 + c] = inside ? motif[c] : ground[c];
        }
    Engine::PngFile::Save(file, w, h, pixels);
}

// A silent mono WAV of 8-bit samples at a low rate, so a long clip stays small.
void SaveWav(const std::filesystem::path& file, float seconds)
{
    const uint32_t rate = 100;
    // The cast drops any fraction of a sample. 95 seconds at 100 samples a second make 9500
    // samples, and as many bytes.
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // WAV numbers are stored with the lowest byte first. 9500 is 0x251C, so four bytes come out as
    // 1C 25 00 00.
    auto word = [&out](uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    out << "RIFF";
    // This size counts what follows it: 4 bytes of "WAVE", 24 of the format block, 8 of the data
    // header and the samples. A clip of 10 seconds gives 1036.
    word(36 + samples, 4);
    out << "WAVEfmt ";
    word(16, 4);
    word(1, 2);
    word(1, 2);
    word(rate, 4);
    // Bytes per second equal the sample rate, because one channel of 8 bits takes one byte per
    // sample. A change of channels or sample size has to change this number and the block size
    // after it.
    word(rate, 4);
    word(1, 2);
    word(8, 2);
    out << "data";
    word(samples, 4);
    // 8-bit WAV samples are unsigned, so silence is the middle value 128, not 0.
    out << std::string(samples, static_cast<char>(128));
}

// A fault planted in otherwise consistent content, and where the validator must name it.
struct PlantedFault
{
    const char* Name;
    // A std::function and not a plain pointer, because some faults capture helper lambdas of their
    // test.
    std::function<void(Content&)> Break;
    const char* Table;
    // The row in the validator's own wording, such as "level 0 room 3" or "drop_id 12, entry 1".
    // Has compares the whole string.
    const char* Row;
    const char* Key;
    const char* Message; // empty: the content must have no problem at that place
};

// The size is deduced from the array, so a new case needs no count. A fault may cause further
// problems elsewhere; the test looks at the named place and ignores the rest.
template <size_t N> void ExpectFound(const PlantedFault (&cases)[N])
{
    for (const auto& c : cases)
    {
        // New content for each case keeps one fault from reaching the next.
        Content content = BaseContent();
        c.Break(content);
        const auto problems = Validate(content);
        if (std::string(c.Message).empty())
            EXPECT_FALSE(Has(problems, c.Table, c.Row, c.Key, "")) << c.Name << "\n" << Describe(problems);
        else
            EXPECT_TRUE(Has(problems, c.Table, c.Row, c.Key, c.Message)) << c.Name << "\n"
                                                                         << Describe(problems);
    }
}

TEST(ContentValidatorTest, ConsistentContentHasNoProblems)
{
    // The ground for the fault tests: if BaseContent had a problem of its own, a case could find
    // it there without its fault having any effect.
    const auto problems = Validate(BaseContent());
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(ContentValidatorTest, EachBrokenReferenceIsNamedByTableRowAndKey)
{
    // A problem is reported where the reference stands, not where the target should be. In the
    // level -1 case junk chain 1 has a single row, at level 1, so the levels reported as missing
    // are 0 and 2. In the last case the details cannot be parsed, so the problem has no row or key
    // and the message names the table.
    const PlantedFault cases[] = {
        {"duplicate card id", [](Content& c) { c.Tables["Cards_Junk"][1]["id"] = 1; }, "Cards_Junk", "id 1",
         "id", "more than one row"},
        {"drop names a missing chain level", [](Content& c) { c.Drop(12, CardDrop(4, 1, 7)); }, "Drop",
         "drop_id 12, entry 1", "drop_details.card_id", "Cards_Junk has no row of chain 1 at level 7"},
        {"negative level draws around the hero's level", [](Content& c) { c.Drop(12, CardDrop(4, 1, -1)); },
         "Drop", "drop_id 12, entry 1", "drop_details.card_id",
         "has no row of chain 1 at levels 0, 2, which level -1 draws"},
        {"resource amount missing for the source card's level",
         [](Content& c) {
             // Removes the amount for card level 99. The drop row itself is still well formed, so
             // the problem appears at room 3, where the level 99 boss is paired with drop 12.
             c.EditInner(c.Row("Drop", "drop_id", 12), "drop_details",
                         [](json& d) { d["resource_value"].erase(1); });
         },
         "LevelRooms", "level 0 room 3", "room_type_info.drop_id",
         "drop 12 has no Gold amount for card level 99"},
        {"advertisement offers a resource",
         [](Content& c) {
             // The new set 13 offers set 12 behind an advertisement. The problem is named at the
             // gold entry of set 12, the offered one, and not at set 13.
             c.Drop(13, {{"ad_drop_id", 12}});
         },
         "Drop", "drop_id 12, entry 0", "drop_details", "behind an advertisement"},
        {"chest drops a missing set", [](Content& c) { c.Tables["Cards_Chests"][0]["drop_id"] = {404}; },
         "Cards_Chests", "id 1", "drop_id", "drop 404 does not exist"},
        {"room shows a missing card",
         [](Content& c)
         { c.EditInner(c.RoomRow(2), "room_type_info", [](json& i) { i["card_level"][0]["value"] = 3; }); },
         "LevelRooms", "level 0 room 2", "room_type_info.card_id",
         "Cards_Monsters has no row of chain 91 at level 3"},
        {"arrow without a way back", [](Content& c) { c.RoomRow(4)["arrows"][0]["arrow_type"] = 4; },
         "LevelRooms", "level 0 room 3", "arrows.arrow_type", "arrow Left to room 4 has no arrow Right back"},
        {"arrow to a missing room", [](Content& c) { c.RoomRow(4)["arrows"].push_back(Arrow(1, 9)); },
         "LevelRooms", "level 0 room 4", "arrows.arrow_room_id", "leads to missing room 9"},
        {"unreachable room",
         [](Content& c) {
             // No arrow leads to this room or out of it. The row also lands behind the boss room,
             // but the case looks just at the reachability problem.
             c.Room(5, {{"room_type", 0}}, json::array());
         },
         "LevelRooms", "level 0 room 5", "arrows", "cannot be reached from room 0"},
        {"no exit, a level beyond",
         [](Content& c)
         {
             // Index 2 is the exit arrow of the boss room. The second level makes the exit
             // necessary, since a player has to get there from level 0. Room writes level 0, so
             // the new row is relabelled through back() right after it is added, and the level
             // gets its own name text.
             c.RoomRow(3)["arrows"].erase(2);
             c.Room(0, {{"room_type", 0}}, json::array());
             c.Tables["LevelRooms"].back()["level_id"] = 1;
             c.Text("Localization", "1_dungeon_name");
         },
         "LevelRooms", "level 0", "arrows.arrow_room_id", "exit arrow to room -1"},
        {"level name missing", [](Content& c) { c.Tables["Localization"].erase(1); }, "LevelRooms", "level 0",
         "level_id", "no text \"0_dungeon_name\""},
        {"card title missing in one language",
         [](Content& c) { c.Tables["Localization_CardsOther"][0]["ko_KR"] = ""; }, "Cards_Monsters", "id 1",
         "image_key", "no text \"monster_rat_title\" in ko_KR"},
        {"dialogue goes on to a missing group",
         [](Content& c)
         {
             // The phrase exists, so the missing group 77 is what is wrong with this line.
             c.Tables["Dialogues"].push_back(
                 {{"group_id", 300},
                  {"dialogue_id", 1},
                  {"speaker_name_key", ""},
                  {"speaker_image_key", ""},
                  {"details", R"({"phrase_key":"dlg_0","next_dialogue_group":77})"}});
         },
         "Dialogues", "group 300, dialogue 1", "details.next_dialogue_group",
         "dialogue group 77 does not exist"},
        {"reply phrase missing",
         [](Content& c)
         { c.Tables["DialogueLocalization"].erase(c.Tables["DialogueLocalization"].size() - 1); },
         "Dialogues", "group 8, dialogue 81, reply 1", "phrase_key", "no dialogue text \"dlg_8_b\""},
        {"boss branch of an unknown root",
         [](Content& c) { c.Tables["Cards_Boss"][0]["final_dialogue_ids"][0]["root_key"] = "angry"; },
         "Cards_Boss", "id 0", "final_dialogue_ids.root_key", "root \"angry\""},
        {"boss root without its impact",
         [](Content& c)
         {
             // The root names the impact "rage" while impacts_data stays empty. The phrase key is
             // a known one and the floating message key is empty, which keeps the case on the
             // impact.
             c.Tables["Cards_Boss"][0]["roots_data"] = json::array(
                 {{{"dialogue_phrase_key", "dlg_0"}, {"impact_key", "rage"}, {"floating_message_key", ""}}});
         },
         "Cards_Boss", "id 0", "roots_data.impact_key", "impact \"rage\" is not in impacts_data"},
        {"merchant without offers", [](Content& c) { c.Tables["NpcShop"][0]["seller_id"] = 101; },
         "Cards_Npc", "id 10", "seller_id", "seller 100 has no offer"},
        {"offer of a missing card",
         [](Content& c)
         {
             // A second slot for the same seller, so seller 100 still has its sound offer and the
             // problem belongs to slot 1.
             c.Tables["NpcShop"].push_back({{"seller_id", 100},
                                            {"slot_id", 1},
                                            {"item_info", R"({"card_type":2,"card_id":999})"},
                                            {"price_info", R"({"resource_type":1,"resource_count":"1"})"}});
         },
         "NpcShop", "seller 100, slot 1", "item_info.card_id", "Cards_Weapons has no card with id 999"},
        {"offer priced in experience",
         [](Content& c)
         { c.Tables["NpcShop"][0]["price_info"] = R"({"resource_type":3,"resource_count":"1"})"; },
         "NpcShop", "seller 100, slot 0", "price_info", "gold or crystals"},
        {"quest chain to a missing quest", [](Content& c) { c.Tables["Quests"][1]["next_quest_id"] = 5; },
         "Quests", "quest_id 1", "next_quest_id", "quest 5 does not exist"},
        {"quest chain in a circle", [](Content& c) { c.Tables["Quests"][1]["next_quest_id"] = 0; }, "Quests",
         "quest_id 0", "next_quest_id", "never ends"},
        {"quest hunts a missing chain",
         [](Content& c)
         { c.Tables["Quests"][1]["details"] = R"({"monster_chain_id":[5],"monster_amount":1})"; },
         "Quests", "quest_id 1", "details.monster_chain_id", "Cards_Monsters has no row of chain 5"},
        {"quest text missing",
         [](Content& c) { c.Tables["Localization"].erase(c.Tables["Localization"].size() - 2); }, "Quests",
         "quest_id 1", "desc_key", "no text \"quest_1_desc\""},
        {"broken table", [](Content& c) { c.Tables["Quests"][0]["details"] = "{"; }, "Quests", "", "",
         "Quests"},
    };
    ExpectFound(cases);
}

TEST(ContentValidatorTest, TheTutorialsPromisesAreChecked)
{
    // These faults leave the content mostly well formed but break what the tutorial script counts
    // on. Drop index 2 is the third entry of set 10: at a chance of 50 the first monster surely
    // gives two cards instead of three. Erasing index 4 leaves set 11 with one entry where two are
    // needed.
    const PlantedFault cases[] = {
        {"first monster drops two sure cards", [](Content& c) { c.Tables["Drop"][2]["drop_chance"] = 50; },
         "LevelRooms", "level 0 room 1", "room_type_info.drop_id",
         "surely drops 2 cards; the tutorial needs at least 3"},
        {"second monster drops one card", [](Content& c) { c.Tables["Drop"].erase(4); }, "LevelRooms",
         "level 0 room 2", "room_type_info.drop_id", "needs at least 2"},
        {"fifty experience is not enough", [](Content& c) { c.Tables["PlayerProfileLevel"][0]["exp"] = 51; },
         "PlayerProfileLevel", "level 1", "exp", "50 experience"},
        {"first boss leaves no debuff",
         [](Content& c) { c.Tables["Cards_Boss"][0]["abilities"][0]["debuff_chance"] = 60; }, "Cards_Boss",
         "id 0", "abilities", "always inflict a player debuff"},
        {"tutorial merchant sells nothing", [](Content& c) { c.Tables["NpcShop"] = json::array(); },
         "Cards_Npc", "id 10", "seller_id", "the tutorial merchant has no offer"},
        {"tutorial weapon missing", [](Content& c) { c.Tables["Cards_Weapons"][4]["id"] = 7; },
         "Cards_Weapons", "id 200157", "id", "no card with id 200157"},
        {"the shop's demonstration weapon missing",
         [](Content& c) { c.Tables["Cards_Weapons"][0]["id"] = 7; }, "Cards_Weapons", "id 0", "id",
         "no card with id 0"},
        {"the shop's sample purchase weapon missing",
         [](Content& c) { c.Tables["Cards_Weapons"][2]["id"] = 7; }, "Cards_Weapons", "id 26", "id",
         "no card with id 26"},
        {"a later level's merchant sells nothing",
         [](Content& c)
         {
             // Merchant 11 is chain 2 at level 1, the card the new room shows, and no offer
             // belongs to seller 101. The problem is expected at the room, which is where a player
             // would meet the empty shop.
             c.Card("Cards_Npc", {{"id", 11},
                                  {"level", 1},
                                  {"chain_id", 2},
                                  {"image_key", "npc_pedlar_card"},
                                  {"first_meet_dialogue_id", 0},
                                  {"greet_dialogue_ids", {1}},
                                  {"seller_id", 101},
                                  {"name_key", "npc_pedlar"}});
             c.Room(0, CardRoom(3, 2, 1, -1), json::array({Arrow(0, -1)}));
             // Has to follow the call to Room directly, as it relabels the last row from level 0
             // to level 1.
             c.Tables["LevelRooms"].back()["level_id"] = 1;
         },
         "LevelRooms", "level 1 room 0", "room_type_info.card_id", "merchant 11 has no offer"},
        {"tutorial dialogue missing",
         [](Content& c)
         {
             auto& lines = c.Tables["Dialogues"];
             // Erasing moves the following rows up by one, so the index steps back and the loop's
             // increment lands on the row that took the place. At index 0 the unsigned value wraps
             // around and the increment brings it back to 0.
             for (size_t i = 0; i < lines.size(); ++i)
                 if (lines[i]["group_id"] == 112)
                     lines.erase(i--);
         },
         "Dialogues", "group 112", "group_id", "does not exist"},
        {"boss meeting without the long branch",
         [](Content& c)
         {
             // Reply 1 is the one that starts the long tutorial. Under another action key the
             // branch can no longer be found, although the reply and its phrase are intact.
             c.EditInner(c.Row("Dialogues", "dialogue_id", 81), "details",
                         [](json& d) { d["replies"][1]["action_key"] = "fight"; });
         },
         "Dialogues", "group 8", "details.replies.action_key", "\"tutorial_long\""},
        {"prologue arrow points right", [](Content& c) { c.RoomRow(0)["arrows"][0]["arrow_type"] = 3; },
         "LevelRooms", "level 0 room 0", "arrows", "an arrow Forward to room 1"},
        {"first battle's arrow points forward",
         [](Content& c)
         {
             // Both ends are turned, to Forward and its opposite 2, so the way back still matches.
             // What remains wrong is that the tutorial expects ForwardLeft out of room 1.
             c.RoomRow(1)["arrows"][1]["arrow_type"] = 1;
             c.RoomRow(2)["arrows"][0]["arrow_type"] = 2;
         },
         "LevelRooms", "level 0 room 1", "arrows", "an arrow ForwardLeft to room 2"},
        {"second battle leads elsewhere",
         [](Content& c)
         {
             // Arrow 1 of room 2 led to the boss and now leads to the merchant, and the boss room
             // loses its arrow to room 2. Room 3 can still be reached through room 4, so the case
             // depends on the tutorial's path and not on reachability.
             c.RoomRow(2)["arrows"][1]["arrow_room_id"] = 4;
             c.RoomRow(3)["arrows"].erase(0);
         },
         "LevelRooms", "level 0 room 2", "arrows", "an arrow to room 3"},
        {"second battle's arrow may point any way",
         [](Content& c)
         {
             // Left and Right match each other, and no problem is expected: the tutorial asks that
             // room 2 leads to room 3, not in which direction.
             c.RoomRow(2)["arrows"][1]["arrow_type"] = 4;
             c.RoomRow(3)["arrows"][0]["arrow_type"] = 3;
         },
         "LevelRooms", "level 0 room 2", "arrows", ""},
        {"boss room missing",
         [](Content& c)
         {
             // The last row is room 3, because BaseContent adds the merchant's room before it.
             auto& rows = c.Tables["LevelRooms"];
             rows.erase(rows.size() - 1);
         },
         "LevelRooms", "level 0 room 3", "room_id", "needs this room"},
        {"boss room holds a monster",
         [](Content& c) { c.EditInner(c.RoomRow(3), "room_type_info", [](json& i) { i["card_type"] = 1; }); },
         "LevelRooms", "level 0 room 3", "room_type_info", "needs the boss here"},
        {"boss room is not the last row",
         [](Content& c)
         {
             // Before the swap index 3 is room 4 and index 4 is room 3. Afterwards the boss room
             // has a row of its level behind it, which is reported.
             auto& rows = c.Tables["LevelRooms"];
             std::swap(rows[3], rows[4]);
         },
         "LevelRooms", "level 0 room 3", "room_id", "room 4 follows it"},
        {"first boss opens a death dialogue",
         [](Content& c)
         {
             // The root and dialogue group 20 both exist, so the reference resolves. The entry is
             // a problem because the first boss may have no such dialogue at all.
             c.Tables["Cards_Boss"][0]["player_death_dialogue_ids"] =
                 json::array({{{"root_key", "tutorial_long"}, {"dialogue_id", {20}}}});
         },
         "Cards_Boss", "id 0", "player_death_dialogue_ids", "no player-death dialogue"},
    };
    ExpectFound(cases);
}

// A text that already says "less" or "lowered by" shows a negative value with both signs ("-15% less").
TEST(ContentValidatorTest, ShownCostsAndSignedValuesAreChecked)
{
    // Changes the English text alone; the other languages keep the filler made from the key. The
    // text has to go into Localization, the one table searched here.
    auto setText = [](Content& c, const std::string& key, const std::string& english)
    {
        c.Text("Localization", key);
        for (auto& row : c.Tables["Localization"])
            if (row["key"] == key)
                row["en_US"] = english;
    };
    // Adds a perk worth -15 percent together with the text that shows it. "{0}% less" would then
    // read "-15% less", while a text ending in ": {0}%" reads correctly with the sign.
    auto perk = [&setText](Content& c, const char* text)
    {
        c.Tables["PlayerPerks"].push_back(
            {{"perk_type", 7}, {"perk_value", -15}, {"is_percent_value", true}});
        setText(c, "player_perk_type_diamond_skeleton_info", text);
    };
    // Gives the rat one debuff with the chosen value and sets the text that describes it. With
    // "lowered by {0}", -20 gives a double negative and is a problem; 20 is not.
    auto dizzyRat = [&setText](Content& c, const char* value, const char* text)
    {
        c.Row("Cards_Monsters", "id", 1)["abilities"] = json::array({{{"debuff_type", 1},
                                                                      {"debuff_value", value},
                                                                      {"debuff_duration", 2},
                                                                      {"debuff_frequency", 1},
                                                                      {"debuff_chance", 20}}});
        setText(c, "debuff_type_dizziness_desc", text);
    };
    // The lambdas hold references to the helpers above, which is sound because ExpectFound runs
    // the cases before the test returns.
    const PlantedFault cases[] = {
        {"battle card whose costs are all zero",
         [](Content& c)
         {
             // Two costs, both "0". One cost above zero would be enough, so a card may still list
             // an attribute it does not use.
             c.Row("Cards_Memory", "id", 1)["cost_info"] =
                 json::array({{{"attribute_type", 1}, {"attribute_value", "0"}},
                              {{"attribute_type", 2}, {"attribute_value", "0"}}});
         },
         "Cards_Memory", "id 1", "cost_info", "every cost is \"0\""},
        {"spell whose cost is zero",
         [](Content& c)
         {
             c.Row("Cards_Spells", "id", 1)["spell_cost_info"] =
                 json::array({{{"attribute_type", 2}, {"attribute_value", "0"}}});
         },
         "Cards_Spells", "id 1", "spell_cost_info", "every cost is \"0\""},
        {"restorative card that pays nothing",
         [](Content& c)
         {
             // The info is replaced along with the subtype so that the two fit together. With
             // costs of 0 and 8 nothing is given back, and a card of this subtype needs at least
             // one negative cost.
             auto& card = c.Row("Cards_Memory", "id", 33);
             card["memory_subtype"] = 5;
             card["memory_info"] = R"({"player_targeted":true})";
             card["cost_info"] = json::array({{{"attribute_type", 1}, {"attribute_value", "0"}},
                                              {{"attribute_type", 2}, {"attribute_value", "8"}}});
         },
         "Cards_Memory", "id 33", "cost_info", "none is negative"},
        {"restorative card that pays health",
         [](Content& c)
         {
             // The same card with -6 in place of 0. The negative cost is what the card pays out,
             // so the place has to stay free of problems.
             auto& card = c.Row("Cards_Memory", "id", 33);
             card["memory_subtype"] = 5;
             card["memory_info"] = R"({"player_targeted":true})";
             card["cost_info"] = json::array({{{"attribute_type", 1}, {"attribute_value", "-6"}},
                                              {{"attribute_type", 2}, {"attribute_value", "8"}}});
         },
         "Cards_Memory", "id 33", "cost_info", ""},
        {"negative perk in a text that says less",
         [&perk](Content& c) { perk(c, "Monster attacks hurt you {0}% less."); }, "PlayerPerks",
         "perk_type DiamondSkeleton", "perk_value", "already says which way"},
        {"negative perk in a signed text",
         [&perk](Content& c) { perk(c, "Damage from monster attacks: {0}%."); }, "PlayerPerks",
         "perk_type DiamondSkeleton", "perk_value", ""},
        {"negative debuff in a text that says lowered by",
         [&dizzyRat](Content& c) { dizzyRat(c, "-20", "Your attack is lowered by {0} for {1} turns."); },
         "Cards_Monsters", "id 1", "abilities", "debuff_type_dizziness_desc"},
        {"positive debuff in the same text",
         [&dizzyRat](Content& c) { dizzyRat(c, "20", "Your attack is lowered by {0} for {1} turns."); },
         "Cards_Monsters", "id 1", "abilities", ""},
    };
    ExpectFound(cases);
}

TEST(ContentValidatorTest, AssetKeysMustResolveThroughTheLibrariesToFilesThatLoad)
{
    TestSupport::TempDir root;
    std::filesystem::create_directories(root.Path() / "images");
    std::filesystem::create_directories(root.Path() / "sounds");
    SavePicture(root.Path() / "images" / "a.png", {20, 18, 16}, {210, 196, 170}, 0.2f, 0.2f, 0.8f, 0.7f);
    // Four bytes are no playable clip, yet no problem is expected for it: in this test the clip
    // file merely has to exist.
    std::ofstream(root.Path() / "sounds" / "card.wav") << "RIFF";

    // The catalog is constructed with the registry, so the registry is declared first and outlives
    // it.
    Engine::TextureRegistry textures;
    Engine::AssetCatalog catalog(textures);
    catalog.SetAssetsRoot(root.Path());
    // "gone.png" and "heal.wav" are named here but never written, so these two keys resolve to
    // entries without a file. The card sound has three variants because a sound heard every turn
    // is reported when it has just one.
    catalog.LoadText(
        R"({"sprites": {"card_monster_rat": "images/a.png", "card_monster_bat": "images/gone.png",
                                      "back_stone": "images/a.png", "room_stone_1": "images/a.png"},
                         "sounds": {"sound_Card": "sounds/card.wav", "sound_Card_2": "sounds/card.wav",
                                    "sound_Card_3": "sounds/card.wav", "sound_Heal": "sounds/heal.wav"}})",
        "test.json");
    Libraries::LibrariesData libraries;
    // {0} takes the content key and {n} a running number: "monster_rat" becomes
    // "card_monster_rat", and room back "stone" becomes "room_stone_1". The library for boss
    // pictures is left out on purpose, so the boss card has to be reported.
    libraries.LoadText(R"({"libraries": {
        "MonsterImagesLibrary": {"_cardImages": {"patterns": ["card_{0}"]}},
        "CardBackgroundsLibrary": {"_cardBackgrounds": {"patterns": ["back_{0}"]}},
        "RoomBackgroundsLibrary": {"_roomBackgounds": {"patterns": ["room_{0}_{n}"]}},
        "IconsLibrary": {"StatsImages": {"entries": {"Health": "icon_nowhere"}}},
        "AudioLibrary": {"_sounds": {"patterns": ["sound_{0}", "sound_{0}_{n}"]}}}})",
                       "libraries.json");

    Content content = BaseContent();
    // One room alone gets a back that no sprite matches. The others keep "stone", which shows that
    // the problem is tied to the row and not to the whole library.
    content.RoomRow(4)["card_back_key"] = "moss";
    const auto problems = Validate(content, &catalog, &libraries);

    // Three stages are told apart below: a key the library has no entry for, an entry whose sprite
    // is not in the catalog, and a sprite whose file is missing. The rat passes them all, although
    // its file also serves as a card back and a room.
    EXPECT_FALSE(Has(problems, "Cards_Monsters", "id 1", "image_key", "")) << Describe(problems);
    EXPECT_TRUE(Has(problems, "Cards_Monsters", "id 2", "image_key",
                    "the picture of sprite \"card_monster_bat\" is missing or damaged"));
    EXPECT_TRUE(Has(problems, "Cards_Boss", "id 0", "image_key",
                    "BossImagesLibrary._cardImages has no entry for \"boss_warden\""));
    EXPECT_TRUE(Has(problems, "LevelRooms", "level 0 room 4", "card_back_key",
                    "CardBackgroundsLibrary._cardBackgrounds has no entry for \"moss\""));
    EXPECT_FALSE(Has(problems, "LevelRooms", "level 0 room 3", "card_back_key", ""));
    EXPECT_FALSE(Has(problems, "LevelRooms", "level 0 room 3", "room_back_key", ""));
    // Keys that come from code and not from a table are reported under the library file, with the
    // library and its field as the row. Health has an entry that leads nowhere; Stamina has no
    // entry.
    EXPECT_TRUE(Has(problems, "scene/libraries.json", "IconsLibrary.StatsImages", "Health",
                    "the catalog has no sprite \"icon_nowhere\""));
    EXPECT_TRUE(Has(problems, "scene/libraries.json", "IconsLibrary.StatsImages", "Stamina",
                    "IconsLibrary.StatsImages has no entry for \"Stamina\""));
    EXPECT_FALSE(Has(problems, "scene/libraries.json", "AudioLibrary._sounds", "Card", ""));
    EXPECT_TRUE(Has(problems, "scene/libraries.json", "AudioLibrary._sounds", "Heal",
                    "the clip of \"sound_Heal\" is missing"));
    EXPECT_TRUE(
        Has(problems, "scene/libraries.json", "AudioLibrary._sounds", "Equip", "has no entry for \"Equip\""));
}

TEST(ContentValidatorTest, ABattleCardsEffectTypeNeedsATemplateOnceTheCodesTemplatesAreIn)
{
    Engine::TextureRegistry textures;
    Engine::AssetCatalog catalog(textures);
    // Registering the name is what counts; the body just returns its parent. The name is the
    // library pattern with VerticalSlash put in for {0}.
    catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
        "template_effect_VerticalSlash",
        [](Engine::GameObject& parent) -> Engine::GameObject& { return parent; });
    Libraries::LibrariesData libraries;
    libraries.LoadText(
        R"({"libraries": {"EffectsLibrary": {"_effects": {"patterns": ["template_effect_{0}"]}}}})",
        "libraries.json");
    Content content = BaseContent();
    // The message names type 203 as Fireball, for which no template is registered. Type 0 is None
    // and needs no template, and card 1 keeps 103, which has one.
    content.Row("Cards_Memory", "id", 11)["effect_type"] = 203;
    content.Row("Cards_Memory", "id", 12)["effect_type"] = 0;

    auto problems = Validate(content, &catalog, &libraries, true);
    EXPECT_TRUE(Has(problems, "Cards_Memory", "id 11", "effect_type",
                    "the effect library has no template for the effect type \"Fireball\""))
        << Describe(problems);
    EXPECT_FALSE(Has(problems, "Cards_Memory", "id 1", "effect_type", "")) << "VerticalSlash has one";
    EXPECT_FALSE(Has(problems, "Cards_Memory", "id 12", "effect_type", "")) << "None shows nothing";

    // The same content, but the validator is told that the templates from code are not in the
    // catalog. A template it cannot find may then simply not be registered yet, so it has to stay
    // silent.
    problems = Validate(content, &catalog, &libraries, false);
    EXPECT_FALSE(Has(problems, "Cards_Memory", "id 11", "effect_type", ""))
        << "without the code's templates nothing can be told";
}

TEST(ContentValidatorTest, EveryCardHasAPictureOfItsOwnThatReads)
{
    TestSupport::TempDir root;
    const auto images = root.Path() / "images";
    std::filesystem::create_directories(images);
    // bone and bone_copy have the same pixels in two files, which separates the check by path from
    // the check by content. wing differs from bone in ground, colour and box.
    SavePicture(images / "bone.png", {20, 18, 16}, {210, 196, 170}, 0.2f, 0.2f, 0.8f, 0.7f);
    SavePicture(images / "bone_copy.png", {20, 18, 16}, {210, 196, 170}, 0.2f, 0.2f, 0.8f, 0.7f);
    SavePicture(images / "wing.png", {24, 20, 40}, {120, 170, 230}, 0.1f, 0.15f, 0.6f, 0.5f);
    // A dark creature on the dark ground, as the bats and spiders were.
    SavePicture(images / "shadow.png", {20, 18, 16}, {40, 36, 44}, 0.2f, 0.2f, 0.8f, 0.7f);

    struct Case
    {
        const char* Name;
        const char* BatFile;
        const char* Message; // empty: the bat's picture is fine
    } cases[] = {
        {"two cards on one file", "images/bone.png", "shares its picture file with"},
        {"two files with the same pixels", "images/bone_copy.png", "looks the same as"},
        {"a motif below the contrast threshold", "images/shadow.png", "stands only"},
        {"a picture of its own that reads", "images/wing.png", ""},
    };
    for (const auto& c : cases)
    {
        // A new registry and catalog for each case, so that the bat's sprite name leads to the
        // file of this case and to nothing loaded before.
        Engine::TextureRegistry textures;
        Engine::AssetCatalog catalog(textures);
        catalog.SetAssetsRoot(root.Path());
        // The rat keeps the same picture throughout and the bat takes the one under test.
        const json sprites = {{"card_monster_rat", "images/bone.png"}, {"card_monster_bat", c.BatFile}};
        catalog.LoadText(json{{"sprites", sprites}}.dump(), "test.json");
        Libraries::LibrariesData libraries;
        libraries.LoadText(
            R"({"libraries": {"MonsterImagesLibrary": {"_cardImages": {"patterns": ["card_{0}"]}}}})",
            "libraries.json");
        const auto problems = Validate(BaseContent(), &catalog, &libraries);
        // When two cards share a picture, the problem belongs to the later row. The rat comes
        // first in the table and has to stay free of problems in each case.
        EXPECT_FALSE(Has(problems, "Cards_Monsters", "id 1", "image_key", "")) << c.Name << "\n"
                                                                               << Describe(problems);
        if (std::string(c.Message).empty())
            EXPECT_FALSE(Has(problems, "Cards_Monsters", "id 2", "image_key", "")) << c.Name << "\n"
                                                                                   << Describe(problems);
        else
            EXPECT_TRUE(Has(problems, "Cards_Monsters", "id 2", "image_key", c.Message))
                << c.Name << "\n"
                << Describe(problems);
    }
}

TEST(ContentValidatorTest, SoundsHeardEveryTurnVaryAndTheMusicLoopsLong)
{
    TestSupport::TempDir root;
    std::filesystem::create_directories(root.Path() / "sounds");
    // One hit of 0.2 seconds and two pieces of music, 10 and 95 seconds long, one on each side of
    // the shortest length allowed for a loop.
    SaveWav(root.Path() / "sounds" / "hit.wav", 0.2f);
    SaveWav(root.Path() / "sounds" / "short.wav", 10);
    SaveWav(root.Path() / "sounds" / "long.wav", 95);
    for (const char* musicFile : {"sounds/short.wav", "sounds/long.wav"})
    {
        Engine::TextureRegistry textures;
        Engine::AssetCatalog catalog(textures);
        catalog.SetAssetsRoot(root.Path());
        // The three card sounds lead to the same file and still count as three variants: the check
        // counts names in the catalog and does not compare the clips. HitSword has one name, so it
        // is reported in both rounds.
        const json sounds = {{"sound_HitSword", "sounds/hit.wav"},
                             {"sound_Card", "sounds/hit.wav"},
                             {"sound_Card_2", "sounds/hit.wav"},
                             {"sound_Card_3", "sounds/hit.wav"}};
        catalog.LoadText(json{{"sounds", sounds}, {"music", {{"music_BackgroundAmbient", musicFile}}}}.dump(),
                         "test.json");
        Libraries::LibrariesData libraries;
        libraries.LoadText(R"({"libraries": {"AudioLibrary": {"_music": {"patterns": ["music_{0}"]},
                               "_sounds": {"patterns": ["sound_{0}", "sound_{0}_{n}"]}}}})",
                           "libraries.json");
        const auto problems = Validate(BaseContent(), &catalog, &libraries);
        EXPECT_TRUE(Has(problems, "scene/libraries.json", "AudioLibrary._sounds", "HitSword",
                        "is heard every turn and has 1 variant"))
            << Describe(problems);
        EXPECT_FALSE(Has(problems, "scene/libraries.json", "AudioLibrary._sounds", "Card", ""))
            << Describe(problems);
        const bool shortLoop = std::string(musicFile) == "sounds/short.wav";
        // The expected result depends on the file: the short clip has to be reported with its
        // length, the long one must not be.
        EXPECT_EQ(Has(problems, "scene/libraries.json", "AudioLibrary._music", "BackgroundAmbient",
                      "the loop lasts 10 s"),
                  shortLoop)
            << musicFile << "\n"
            << Describe(problems);
        // Asks again for a problem of any kind, so the long music cannot pass the check above
        // merely because it is reported in other words.
        EXPECT_EQ(Has(problems, "scene/libraries.json", "AudioLibrary._music", "BackgroundAmbient", ""),
                  shortLoop)
            << musicFile << "\n"
            << Describe(problems);
    }
}

TEST(ContentValidatorTest, ShippedContentHasNoProblems)
{
    const auto assets = TestSupport::SourceDir() / "assets";
    // Without the tables the test is skipped, not failed, so a source tree that lacks them can
    // still run the others.
    if (!std::filesystem::is_directory(assets / "Configs"))
        GTEST_SKIP() << "the shipped content tables are absent";
    Engine::LogCapture quiet;
    // The callback registers the effect templates made in code with the catalog. Without them the
    // effect types of the battle cards could not be checked.
    const auto problems = ContentValidator::ValidateAssetsFolder(
        assets, [](Engine::AssetCatalog& catalog)
        { Cindervault::GameLogic::Effects::EffectTemplates::Register(catalog); });
    // The number of problems comes first, because the list after it can be long.
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << Describe(problems);
}

} // namespace
