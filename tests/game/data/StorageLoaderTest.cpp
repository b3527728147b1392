/*
 * Loads the fifteen storages through StorageLoader, in place and on a worker, and checks that the
 * first broken table stops the load while the storages before it stay loaded. Most tests inject
 * texts through FakeConfigs; two read files from a temporary folder by pointing the resource root
 * there and restoring it afterwards. The remaining tests configure single storages and fix the
 * accepted value forms and the exact error messages, which name table, row and key.
 */
#include "DataTestSupport.h"

#include "engine/assets/TextResources.h"
#include "engine/async/Async.h"
#include "engine/core/GameClock.h"
#include "game/data/ConfigError.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>
#include <vector>

using namespace Cindervault::Storages;
using Cindervault::GlobalEnums::CardType;
using DataTestSupport::FakeConfigs;
using DataTestSupport::TextHeld;

namespace
{

// The tables behind the single Localization storage. They must hold at least an empty array, since
// an absent one fails the load.
const char* const LocalizationTables[] = {"Localization", "Localization_CardsMonsters",
                                          "Localization_CardsArmor", "Localization_CardsWeapons",
                                          "Localization_CardsOther"};

// Every table present and valid, one row or none each.
void SetValidTables(FakeConfigs& configs)
{
    // Tests below look up this key, drop 1 and the combo row with count 0, so changing these rows
    // affects them too.
    configs.Set("General", R"([{"key": "turn_mp_refill_percent", "value": "10"}])");
    // ad_drop_id alone is enough to select a drop record; an object that fits no rule would fail
    // the load.
    configs.Set("Drop", R"([{"drop_id": 1, "drop_chance": 50, "drop_details": )" +
                            TextHeld(R"({"ad_drop_id": 4})") + "}]");
    configs.Set("Combo", R"([{"combo_count": 0}])");
    configs.Set("Quests", R"([{"quest_id": 1}])");
    for (const char* name : LocalizationTables)
        configs.Set(name, "[]");
    // "[]" rather than a blank text: a blank one would leave a single-table storage absent, and
    // its IsLoaded would be false.
    for (const char* name : {"LoadingQuotes", "LevelRooms", "PlayerProfileLevel", "PlayerStats",
                             "PlayerPerks", "PlayerUltimates", "Dialogues", "DialogueLocalization", "NpcShop",
                             "Cards_Monsters", "Cards_Weapons", "Cards_Armor", "Cards_Chests", "Cards_Npc",
                             "Cards_Potions", "Cards_Spells", "Cards_Memory", "Cards_Junk", "Cards_Boss"})
        configs.Set(name, "[]");
}

// One flag per storage in the loader's own order, so an index here is also a position in the load:
// 0 is General, 10 is Drop and 14 is Quests.
std::vector<bool> LoadedStates(const FakeConfigs& configs)
{
    std::vector<bool> states;
    for (const auto* storage : configs.Loader.Storages())
        states.push_back(storage->IsLoaded());
    return states;
}

TEST(StorageLoaderTest, LoadsEveryStorageInOrder)
{
    FakeConfigs configs;
    SetValidTables(configs);
    configs.Loader.LoadStorages();
    EXPECT_EQ(LoadedStates(configs), std::vector<bool>(15, true));
    ASSERT_NE(configs.General.GetConfig("turn_mp_refill_percent"), nullptr);
    EXPECT_EQ(configs.Drop.GetDropById(1).size(), 1u);

    // The order is part of what is tested. The empty names at 3, 4, 11 and 12 belong to Cards,
    // Localization, Dialogue and DialogueLocalization, which report no single file name.
    const std::vector<std::string> fileNames = {"General",
                                                "LoadingQuotes",
                                                "LevelRooms",
                                                "",
                                                "",
                                                "PlayerProfileLevel",
                                                "PlayerStats",
                                                "PlayerPerks",
                                                "Combo",
                                                "PlayerUltimates",
                                                "Drop",
                                                "",
                                                "",
                                                "NpcShop",
                                                "Quests"};
    for (size_t i = 0; i < fileNames.size(); ++i)
        EXPECT_EQ(configs.Loader.Storages()[i]->FileName(), fileNames[i]) << i;
}

// The first broken table stops the start-up; what came before it stays usable, nothing after it loads.
TEST(StorageLoaderTest, WithoutInjectedTextTheShippedResourcesAreRead)
{
    // No FakeConfigs here, because its text source would be asked instead of the files.
    TestSupport::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "Configs");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the storage reads the file.
    std::ofstream(assets.Path() / "Configs" / "General.json")
        << R"([{"key": "player_revive_attempts", "value": "2"}])";
    // The root is shared by the whole process, so the old value is kept to be put back.
    const auto savedRoot = Engine::TextResources::Root();
    Engine::TextResources::SetRoot(assets.Path());

    GeneralConfigStorage general;
    QuestsConfigStorage quests;
    // General has its file and loads; Quests has none and must fail below without touching
    // General.
    general.Configure();
    try
    {
        quests.Configure();
        ADD_FAILURE() << "a missing table file must fail its storage";
    }
    catch (const ConfigError& error)
    {
        EXPECT_STREQ(error.what(), "table \"Configs/Quests\": the file Configs/Quests.json is missing");
    }
    // Restored before the ASSERT, which would leave the function early and let later tests look in
    // a folder that no longer exists.
    Engine::TextResources::SetRoot(savedRoot);

    ASSERT_NE(general.GetConfig("player_revive_attempts"), nullptr);
    EXPECT_EQ(general.GetConfig("player_revive_attempts")->IntValue(), 2);
    EXPECT_FALSE(quests.IsLoaded());
    // Rows belong to the class and outlive this object, so they are dropped by hand here; in the
    // other tests FakeConfigs does it.
    general.Unload();
}

// Each of the 28 shipped files in turn is taken away: the load stops at its storage and names the file.
TEST(StorageLoaderTest, EveryMissingTableFileStopsTheLoadNamingIt)
{
    TestSupport::TempDir assets;
    std::filesystem::create_directories(assets.Path() / "Configs");
    std::map<std::string, std::string> files;
    {
        // Lives in its own block just to collect the valid texts. Its destructor then clears the
        // text source and unloads the tables before the file-based part starts.
        FakeConfigs valid;
        SetValidTables(valid);
        files = valid.Texts;
    }
    // Guards the loop below: if SetValidTables lost a table, that file would otherwise go untested
    // without notice.
    ASSERT_EQ(files.size(), 28u);
    // The map keys already begin with "Configs/", so the key "Configs/Drop" becomes
    // Configs/Drop.json under the temporary root.
    for (const auto& [path, text] : files)
        std::ofstream(assets.Path() / (path + ".json")) << text;
    const auto savedRoot = Engine::TextResources::Root();
    Engine::TextResources::SetRoot(assets.Path());
    for (const auto& [path, text] : files)
    {
        const auto file = assets.Path() / (path + ".json");
        // Moved away rather than deleted, so that it can be moved back at the end of the turn and
        // one file at a time is missing.
        std::filesystem::rename(file, assets.Path() / "aside.json");
        // A new object per turn, since its constructor unloads the tables that the previous turn
        // managed to load.
        FakeConfigs configs;
        // Must follow the constructor, which installs a source over an empty map. Without this
        // call the loader would see empty texts and never reach the files.
        ConfigStorage::SetTextSource({});
        try
        {
            configs.Loader.LoadStorages();
            ADD_FAILURE() << path << " was not missed";
        }
        catch (const ConfigError& error)
        {
            EXPECT_EQ(std::string(error.what()),
                      "table \"" + path + "\": the file " + path + ".json is missing");
        }
        std::filesystem::rename(assets.Path() / "aside.json", file);
    }
    Engine::TextResources::SetRoot(savedRoot);
}

TEST(StorageLoaderTest, AGeneralValueThatIsNoNumberNamesTableRowAndKey)
{
    FakeConfigs configs;
    // "many" loads without error because values are kept as texts; the failure comes when a caller
    // asks for a number.
    configs.Set("General",
                R"([{"key": "a", "value": "1"}, {"key": "player_backpack_cards_count", "value": "many"}])");
    configs.General.Configure();
    EXPECT_EQ(configs.General.RequireInt("a"), 1);
    const struct
    {
        // Held as a function so that the throwing call runs inside the try block and not while the
        // array is being built.
        std::function<void()> Read;
        const char* Message;
    } cases[] = {
        {[&] { configs.General.RequireInt("player_backpack_cards_count"); },
         "table \"Configs/General\", row 1 (\"player_backpack_cards_count\"), key \"value\": \"many\" is not "
         "a "
         "whole number"},
        {[&] { configs.General.RequireFloat("player_backpack_cards_count"); },
         "table \"Configs/General\", row 1 (\"player_backpack_cards_count\"), key \"value\": \"many\" is not "
         "a "
         "number"},
        {[&] { configs.General.RequireInt("b"); }, "table \"Configs/General\": no row has the key \"b\""},
    };
    // The message gives the row index and the row's own key: "many" is in the second row, so it
    // reads row 1. A key that no row has is reported with the table name alone.
    for (const auto& c : cases)
    {
        try
        {
            c.Read();
            ADD_FAILURE() << c.Message;
        }
        catch (const ConfigError& error)
        {
            EXPECT_EQ(std::string(error.what()), c.Message);
        }
    }
}

TEST(StorageLoaderTest, AParseErrorStopsTheLoadAtThatStorage)
{
    FakeConfigs configs;
    SetValidTables(configs);
    // The table is valid JSON and the cell is a proper text, but "nothing" fits no drop rule, so
    // the error arises inside the polymorphic reader and must still carry row and key.
    configs.Set("Drop", R"([{"drop_id": 1, "drop_details": )" + TextHeld(R"({"nothing": 1})") + "}]");

    try
    {
        configs.Loader.LoadStorages();
        FAIL() << "the load must fail";
    }
    catch (const ConfigError& error)
    {
        EXPECT_STREQ(
            error.what(),
            "table \"Configs/Drop\", row 0, key \"drop_details\": Invalid JSON for DropConfigDetails");
    }
    // Drop is at index 10, so 0 to 9 are loaded while Drop itself and the four after it are not.
    std::vector<bool> expected(15, true);
    for (size_t i = 10; i < 15; ++i)
        expected[i] = false;
    EXPECT_EQ(LoadedStates(configs), expected);
    EXPECT_EQ(configs.Combo.GetFirstComboConfig().combo_count, 0);
    // Quests comes after Drop and was not reached. A lookup in an unloaded table throws, whereas
    // an unknown id in a loaded one gives null.
    EXPECT_THROW(configs.Quests.GetQuestById(1), ConfigError);
}

// The start-up's load: read on the worker, put in place on the main thread when the flow resumes, with the
// same stop at a broken table as the load in place.
TEST(StorageLoaderTest, OnTheWorkerTablesAppearOnlyWhenTheFlowResumes)
{
    for (const bool broken : {false, true})
    {
        FakeConfigs configs;
        SetValidTables(configs);
        // The value after the colon is missing, so here the JSON itself is broken, not the choice
        // of a record.
        if (broken)
            configs.Set("Drop", "[{\"drop_id\": }]");
        Engine::GameClock clock;
        Engine::Scheduler scheduler(clock);
        Engine::Scheduler::Scope scope(scheduler);
        bool done = false;
        std::string failure;
        // Written without captures: those would live in the lambda object and not in the
        // coroutine's frame. The state comes in as references to locals declared before the call.
        auto load = [](StorageLoader& loader, bool& finished, std::string& error) -> Engine::Task<void>
        {
            try
            {
                co_await loader.LoadStoragesOnWorker();
            }
            catch (const ConfigError& e)
            {
                error = e.what();
            }
            // Set after the catch, so the wait below ends on success and on a ConfigError alike.
            finished = true;
        };
        // Starts the load without waiting. No Tick has run by the next check, so even if the
        // worker is already done, no storage may show its rows.
        Engine::Forget(load(configs.Loader, done, failure));
        EXPECT_EQ(LoadedStates(configs), std::vector<bool>(15, false))
            << "nothing is in place before the resume";
        // The limit is real time, so a load that never resumes ends in a failed ASSERT instead of
        // a hanging test run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < deadline)
        {
            // Gives the worker time to read; the Tick that follows lets the waiting flow continue
            // on this thread.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            scheduler.Tick();
        }
        ASSERT_TRUE(done);
        std::vector<bool> expected(15, true);
        if (broken)
        {
            // rfind with position 0 tests for a prefix. The parser's own wording after it is left
            // open.
            EXPECT_EQ(failure.rfind("table \"Configs/Drop\", row 0", 0), 0u) << failure;
            for (size_t i = 10; i < 15; ++i)
                expected[i] = false;
        }
        EXPECT_EQ(LoadedStates(configs), expected) << broken;
    }
}

TEST(StorageLoaderTest, AnEmptyOrNullTableIsAbsentAndItsLookupsFail)
{
    // Blank text and a JSON null both mean that there is no table. Configure accepts this quietly,
    // and the error appears at the first lookup. "[]" differs: that table is loaded and its
    // lookups return nothing.
    for (const char* text : {"", "  \n", "null", " null "})
    {
        FakeConfigs configs;
        configs.Set("Drop", text);
        configs.Drop.Configure();
        EXPECT_FALSE(configs.Drop.IsLoaded()) << text;
        EXPECT_THROW(configs.Drop.GetDropById(1), ConfigError) << text;
    }
    FakeConfigs configs;
    // An injected source that returns an empty text leaves the storage absent without an error,
    // while a missing file on disk makes Configure throw.
    configs.Quests.Configure(); // no such resource
    EXPECT_FALSE(configs.Quests.IsLoaded());
    try
    {
        configs.Quests.GetQuestById(1);
        FAIL();
    }
    catch (const ConfigError& error)
    {
        EXPECT_STREQ(error.what(), "table \"Configs/Quests\" is not loaded");
    }
}

TEST(StorageLoaderTest, RowsReadKeysByNameWithDefaultsAndEnumForms)
{
    FakeConfigs configs;
    // Enum cells may hold a name, a number, a name in another case such as "rare", or a number as
    // text such as "2". The unknown key "extra" is skipped. The other card tables have no text
    // here, and the Cards storage accepts that, unlike Localization.
    configs.Set("Cards_Weapons", R"([
        {"id": 1, "subtype": "Bow", "rarity_type": 2, "player_class": "Knight", "atk": "1.5K", "extra": [1, 2]},
        {"id": 2, "subtype": 2, "rarity_type": "rare", "player_class": "2", "price": 250},
        {"id": 3, "hand_type": 77}
    ])");
    configs.Cards.Configure();
    using Cindervault::GlobalEnums::CardRarityType;
    using Cindervault::GlobalEnums::CardWeaponSubtype;
    using Cindervault::GlobalEnums::PlayerClassType;
    using Datas::CardWeaponConfigData;
    const auto* first = configs.Cards.GetCardConfig<CardWeaponConfigData>(CardType::Weapon, 1);
    const auto* second = configs.Cards.GetCardConfig<CardWeaponConfigData>(CardType::Weapon, 2);
    const auto* third = configs.Cards.GetCardConfig<CardWeaponConfigData>(CardType::Weapon, 3);
    // A single check for the three pointers, since the lines below dereference them.
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->subtype, CardWeaponSubtype::Bow);
    EXPECT_EQ(second->subtype, CardWeaponSubtype::Bow)
        << "an enum as its name or its number is the same member";
    EXPECT_EQ(first->rarity_type, CardRarityType::Rare);
    EXPECT_EQ(second->rarity_type, CardRarityType::Rare);
    EXPECT_EQ(first->player_class, PlayerClassType::Knight);
    EXPECT_EQ(second->player_class, PlayerClassType::Knight);
    EXPECT_EQ(first->atk, "1.5K");
    EXPECT_EQ(second->price, "250") << "a number in a large-number cell reads as its text";
    EXPECT_EQ(first->price, "") << "an absent key keeps the default";
    EXPECT_EQ(first->level, 0);
    // 77 is kept as it is, so a caller that switches on the enum can meet values without a name.
    EXPECT_EQ(static_cast<int>(third->hand_type), 77) << "a value from a newer table passes through";
}

TEST(StorageLoaderTest, ValueFormErrorsNameTableRowAndKey)
{
    // A null is not treated like an absent key, 1.5 is not cut to 1, and 4294967296, which is 2 to
    // the power of 32, does not fit a 32-bit int. A text cell accepts a number but not an object.
    // When the top level is no array there is no row to name, so the message stops at the table.
    const struct
    {
        const char* Rows;
        const char* Message;
    } cases[] = {
        {R"([{"id": 1}, {"id": null}])",
         "table \"Configs/Cards_Junk\", row 1, key \"id\": expected a whole number, found null"},
        {R"([{"id": "seven"}])",
         "table \"Configs/Cards_Junk\", row 0, key \"id\": expected a whole number, found \"seven\""},
        {R"([{"id": 1.5}])",
         "table \"Configs/Cards_Junk\", row 0, key \"id\": expected a whole number, found 1.5"},
        {R"([{"id": 4294967296}])",
         "table \"Configs/Cards_Junk\", row 0, key \"id\": number out of range: 4294967296"},
        {R"([{"price": {}}])",
         "table \"Configs/Cards_Junk\", row 0, key \"price\": expected a text, found object"},
        {R"([[1]])", "table \"Configs/Cards_Junk\", row 0: a row must be a JSON object"},
        {R"({"id": 1})", "table \"Configs/Cards_Junk\": expected a JSON array of rows"},
    };
    for (const auto& c : cases)
    {
        FakeConfigs configs;
        configs.Set("Cards_Junk", c.Rows);
        try
        {
            configs.Cards.Configure();
            ADD_FAILURE() << c.Rows;
        }
        catch (const ConfigError& error)
        {
            EXPECT_EQ(std::string(error.what()), c.Message) << c.Rows;
        }
    }

    FakeConfigs configs;
    // An unknown name fails, although an unknown number passes through: a name without a member
    // has no value to keep.
    configs.Set("Cards_Memory", R"([{"memory_subtype": "Sneeze"}])");
    EXPECT_THROW(configs.Cards.Configure(), ConfigError);
    // A null fails here too; leaving the key out is the way to get a default.
    configs.Set("Cards_Memory", R"([{"consumable": null}])");
    EXPECT_THROW(configs.Cards.Configure(), ConfigError);
    configs.Set("Cards_Memory", R"([{"trigger_chance": "x"}])");
    EXPECT_THROW(configs.Cards.Configure(), ConfigError);
    // The first element is valid and the second is the number 3, so the reported key carries the
    // index within the list, cost_info[1].
    configs.Set("Cards_Memory", R"([{"cost_info": [{"attribute_type": 2, "attribute_value": "5"}, 3]}])");
    try
    {
        configs.Cards.Configure();
        ADD_FAILURE();
    }
    catch (const ConfigError& error)
    {
        EXPECT_STREQ(error.what(),
                     "table \"Configs/Cards_Memory\", row 0, key \"cost_info[1]\": expected an object");
    }
    // The text breaks off inside the first row, and the parser's failure must surface as a
    // ConfigError like the others.
    configs.Set("Cards_Memory", "[{\"id\": 1,");
    EXPECT_THROW(configs.Cards.Configure(), ConfigError);
}

} // namespace
