/*
 * Drives the quest manager through the signals the game would fire and checks the quest that is
 * active, the signals it sends back, and the id lists kept in the preferences. The tables below
 * give small quests whose goals one or two signals can reach. Most tests share a fixture holding
 * one rig after a first open; tests that vary the starting state build their own rigs, and the
 * restore test opens two in turn over one folder. Quest lists, passed rooms and level must be in
 * place before a quest starts or the manager is initialised, because they decide what happens
 * then.
 */
#include "PlayerBRig.h"

#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/BattleSignals.h"
#include "game/foundation/signals/CardSignals.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/foundation/signals/QuestSignals.h"
#include "game/player/quests/IQuestCardReader.h"
#include "game/player/quests/QuestBase.h"
#include "game/player/quests/SpendResourceQuest.h"

#include <gtest/gtest.h>

namespace PlayerBTesting
{
namespace
{

using Utils::PlayerPrefsExtensions;
using Utils::PrefsNames;

// A next_quest_id of -1 ends a chain. The chains are 3 to 4 and 10 to 5, while 11 leads back to
// itself. Quest 0 names 1, which has no row here, so the tests leave quest 0 unfinished. The
// details field is JSON held in a string, so its inner quotes are escaped.
inline const char* QuestTable = R"([
 {"quest_id": 0,  "next_quest_id": 1,  "title_key": "q0",  "desc_key": "d", "reward_drop_id": 1, "details": "{\"rooms_amount\":3}"},
 {"quest_id": 3,  "next_quest_id": 4,  "title_key": "q3",  "desc_key": "d", "reward_drop_id": 1, "details": "{\"rooms_amount\":1}"},
 {"quest_id": 4,  "next_quest_id": -1, "title_key": "q4",  "desc_key": "d", "reward_drop_id": 1, "details": "{\"rooms_amount\":1}"},
 {"quest_id": 5,  "next_quest_id": -1, "title_key": "q5",  "desc_key": "d", "reward_drop_id": 1, "details": "{\"rooms_amount\":1}"},
 {"quest_id": 6,  "next_quest_id": -1, "title_key": "q6",  "desc_key": "d", "reward_drop_id": 1, "details": "{\"monster_chain_id\":[1],\"monster_amount\":2}"},
 {"quest_id": 7,  "next_quest_id": -1, "title_key": "q7",  "desc_key": "d", "reward_drop_id": 1, "details": "{\"player_level\":5}"},
 {"quest_id": 8,  "next_quest_id": -1, "title_key": "q8",  "desc_key": "d", "reward_drop_id": 1, "details": "{\"resource_type\":1,\"spend_amount\":\"1K\"}"},
 {"quest_id": 9,  "next_quest_id": -1, "title_key": "q9",  "desc_key": "d", "reward_drop_id": 1, "details": "{\"item_type\":5,\"target_drop_zones\":[3],\"items_id\":[1],\"item_amount\":2}"},
 {"quest_id": 10, "next_quest_id": 5,  "title_key": "q10", "desc_key": "d", "reward_drop_id": 1, "details": "{\"rooms_id\":[1,2],\"is_single_room\":false}"},
 {"quest_id": 11, "next_quest_id": 11, "title_key": "q11", "desc_key": "d", "reward_drop_id": 1, "details": "{\"monster_chain_id\":[],\"monster_amount\":1}"}
])";

// Level 1 has exactly rooms 0, 1 and 2, so passing those three clears it.
inline const char* RoomTable = R"([
 {"level_id": 1, "room_id": 0, "room_type_info": "{\"room_type\":0}", "room_back_key": "b", "card_back_key": "c", "arrows": []},
 {"level_id": 1, "room_id": 1, "room_type_info": "{\"room_type\":0}", "room_back_key": "b", "card_back_key": "c", "arrows": []},
 {"level_id": 1, "room_id": 2, "room_type_info": "{\"room_type\":0}", "room_back_key": "b", "card_back_key": "c", "arrows": []}
])";

// The two rows differ in id and chain alone, so a kill that counts for one and not the other was
// told apart by chain.
inline const char* MonsterTable = R"([
 {"id": 1, "level": 1, "chain_id": 1, "image_key": "m", "atk": "1", "hp": "1", "def": "0", "escape_chance": 0, "abilities": []},
 {"id": 2, "level": 1, "chain_id": 2, "image_key": "m", "atk": "1", "hp": "1", "def": "0", "escape_chance": 0, "abilities": []}
])";

// As with the monsters, just the id and the chain differ. Quest 9 lists item 1 and accepts card
// 1000 but not 1001, so the match is on the chain and not on the card id.
inline const char* PotionTable = R"([
 {"id": 1000, "level": 0, "chain_id": 1, "image_key": "p", "potion_type": 1, "potion_info": "{\"attribute_type\":1,\"potion_value\":\"40\"}", "price": "8"},
 {"id": 1001, "level": 0, "chain_id": 2, "image_key": "p", "potion_type": 1, "potion_info": "{\"attribute_type\":1,\"potion_value\":\"40\"}", "price": "8"}
])";

TextTables QuestTables()
{
    // The first two entries replace the empty tables that the rig supplies under the same names;
    // the other two add to its set.
    return {{"Configs/Quests", QuestTable},
            {"Configs/LevelRooms", RoomTable},
            {"Configs/Cards_Monsters", MonsterTable},
            {"Configs/Cards_Potions", PotionTable}};
}

// The scene's cards, stood in for by addresses the signals can carry.
struct FakeCardReader final : IQuestCardReader
{
    // The addresses serve as keys and are never dereferenced here, so a test can use the address
    // of any local variable.
    std::map<const void*, CardInfo> Cards;
    std::map<const void*, MonsterInfo> Monsters;
    std::optional<CardInfo> GetCard(const GameLogic::DraggableCardController* card) override
    {
        // An address that no test registered gives nullopt, like a card that cannot be read.
        auto found = Cards.find(card);
        return found == Cards.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<MonsterInfo> GetMonster(const GameLogic::CardMonster* monster) override
    {
        auto found = Monsters.find(monster);
        return found == Monsters.end() ? std::nullopt : std::optional(found->second);
    }
};

// "started 3", "progress 4:1", "completed 3".
struct QuestSignals
{
    std::vector<std::string> Log;
    void Subscribe(Engine::SignalBus& bus)
    {
        bus.Subscribe<GameEvents::QuestStartedSignal>(
            [this](const GameEvents::QuestStartedSignal& s)
            { Log.push_back("started " + std::to_string(s.Quest->Id())); });
        bus.Subscribe<GameEvents::QuestInProgressSignal>(
            [this](const GameEvents::QuestInProgressSignal& s)
            {
                // The line holds the id, the progress before and the progress now: quest 7 going
                // from 3 to 4 is logged as "progress 7:3>4".
                Log.push_back("progress " + std::to_string(s.Quest->Id()) + ":" +
                              std::to_string(s.PreviousProgress) + ">" +
                              std::to_string(s.Quest->CurrentProgress()));
            });
        bus.Subscribe<GameEvents::QuestCompletedSignal>(
            [this](const GameEvents::QuestCompletedSignal& s)
            { Log.push_back("completed " + std::to_string(s.Quest->Id())); });
    }
};

class QuestsTest : public ::testing::Test
{
protected:
    // Subscribing after the load keeps signals sent during start-up out of the log. The quest
    // manager is not initialised here; the tests that need restoring or announcing do that
    // themselves once the saved state is ready.
    QuestsTest()
    {
        Rig.LoadPlayer(true);
        Signals.Subscribe(Rig.Bus);
    }

    QuestManager& Quests() { return Rig.QuestsManager(); }
    std::vector<int> List(const char* key)
    {
        return PlayerPrefsExtensions::LoadIntListPlayerPrefs(Rig.Preferences, key);
    }
    void SetList(const char* key, std::vector<int> ids)
    {
        PlayerPrefsExtensions::SaveToPlayerPrefs(Rig.Preferences, ids, key);
    }
    // No quest in the table has the id -1, so it can stand for no active quest.
    int ActiveId() { return Quests().ActiveQuest() ? Quests().ActiveQuest()->Id() : -1; }
    // The quests that simply count rooms accept any room, so the default number is enough for
    // them.
    void PassRoom(int room = 1) { Rig.Bus.Fire(GameEvents::RoomPassedSignal(room)); }

    // Declaration order matters: Rig needs the folder, and its constructor binds Reader, so both
    // come first. Destruction runs the other way, so the rig shuts down while they still exist.
    TempDir Dir;
    FakeCardReader Reader;
    PlayerBRig Rig{Dir.Path(), QuestTables(),
                   [this](Engine::Container& c) { c.BindInstance<IQuestCardReader>(Reader); }};
    QuestSignals Signals;
};

TEST_F(QuestsTest, ChainsFirstAndTakesTheQueueOnlyWhenAChainEnds)
{
    // Quest 3 becomes active and 5 has to wait. The repeated calls change nothing: 5 is already
    // queued and 3 is already active, so the queue holds 5 once.
    Quests().TryStartQuest(3);
    Quests().TryStartQuest(5);
    Quests().TryStartQuest(5);
    Quests().TryStartQuest(3);
    EXPECT_EQ(List(PrefsNames::QueuedQuestsList), std::vector<int>{5});

    // One room finishes quest 3. Its successor 4 goes ahead of the waiting 5, which leaves the
    // queue only when 4 ends the chain.
    PassRoom();
    EXPECT_EQ(ActiveId(), 4);
    EXPECT_EQ(List(PrefsNames::QueuedQuestsList), std::vector<int>{5});
    PassRoom();
    EXPECT_EQ(ActiveId(), 5);
    EXPECT_TRUE(List(PrefsNames::QueuedQuestsList).empty());
    PassRoom();
    EXPECT_EQ(ActiveId(), -1);
    EXPECT_EQ(List(PrefsNames::CompletedQuestsList), (std::vector<int>{3, 4, 5}));
    // Each of these quests needs a single room, so it goes from started to completed with no
    // progress signal between.
    EXPECT_EQ(Signals.Log, (std::vector<std::string>{"started 3", "completed 3", "started 4", "completed 4",
                                                     "started 5", "completed 5"}));
}

TEST_F(QuestsTest, TheActiveQuestIsKeptInTheProfileFileUntilTheChainEnds)
{
    Quests().TryStartQuest(0);
    PassRoom();
    auto stored = Rig.ReadProfileFile();
    ASSERT_TRUE(stored && stored->ActiveQuestSaveData);
    EXPECT_EQ(stored->ActiveQuestSaveData->QuestId, 0);
    EXPECT_EQ(stored->ActiveQuestSaveData->CurrentProgress, 1);

    // Takes the place of quest 0, which stands at 1 of 3 rooms. Quest 4 has no successor and ends
    // with one room, after which no quest is left in the file; quest 0 does not come back.
    Quests().ForceStartQuest(4);
    PassRoom();
    stored = Rig.ReadProfileFile();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ActiveQuestSaveData, nullptr);
    EXPECT_TRUE(Quests().HasUnclaimedQuests());
    // Claiming is imitated by writing the list directly. Quest 4 is the one completed id, so once
    // it is listed as claimed nothing is left to collect.
    SetList(PrefsNames::ClaimedQuestsList, {4});
    EXPECT_FALSE(Quests().HasUnclaimedQuests());
}

TEST_F(QuestsTest, AKillQuestOnAClearedLevelCompletesWithoutStarting)
{
    // With all three rooms of level 1 passed, the kill quest is completed at once. The log
    // therefore has no "started 6", and no quest stays active.
    Rig.Preferences.SetInt(PrefsNames::CurrentDungeonLevel, 1);
    SetList(PrefsNames::PassedRoomsList, {0, 1, 2});
    Quests().TryStartQuest(6);
    EXPECT_EQ(Signals.Log, std::vector<std::string>{"completed 6"});
    EXPECT_EQ(ActiveId(), -1);
}

TEST_F(QuestsTest, KillQuestCountsDeadMonstersOfItsChains)
{
    int alive = 0, rat = 0, other = 0, unknown = 0;
    // The first value is a monster id and the second says whether it is still alive. Id 77 has no
    // row in the monster table, so its chain cannot be found and it must be ignored.
    Reader.Monsters[&alive] = {1, true};
    Reader.Monsters[&rat] = {1, false};
    Reader.Monsters[&other] = {2, false};
    Reader.Monsters[&unknown] = {77, false};
    Quests().TryStartQuest(6);
    for (const void* monster : {static_cast<const void*>(&alive), static_cast<const void*>(&other),
                                static_cast<const void*>(&unknown), static_cast<const void*>(&rat)})
        Rig.Bus.Fire(GameEvents::MonsterDeathSignal(
            reinterpret_cast<GameLogic::CardMonster*>(const_cast<void*>(monster))));
    // The goal is 2 kills, so after one counted kill the quest is still active and can be read
    // here.
    EXPECT_EQ(Quests().ActiveQuest()->CurrentProgress(), 1) << "only the dead monster of chain 1 counts";
}

TEST_F(QuestsTest, LevelUpQuestStartsFromTheCurrentLevel)
{
    Rig.Save().PlayerLevel = 3;
    Quests().TryStartQuest(7);
    // The saved level stays 3 and the signal carries no level, yet the progress goes to 4: the
    // quest adds one per signal instead of reading the profile again. The goal is 5, so it stays
    // active.
    Rig.Bus.Fire(GameEvents::PlayerLevelChangedSignal());
    EXPECT_EQ(Signals.Log, (std::vector<std::string>{"started 7", "progress 7:3>4"}));
}

TEST_F(QuestsTest, SpendingCountsTenthsOfAPercentRoundedUp)
{
    struct Case
    {
        std::string Target;
        std::string Change;
        int Progress;
    };
    // The result is a share of 1000, rounded up so that small spending still counts. 1.5 of 1000
    // gives 1.5 and becomes 2, 25 of 2500 gives 10, and 3 of a million gives 0.003 and becomes 1.
    // A gain gives 0, and so does a target of zero.
    const Case cases[] = {
        {"1K", "-100", 100}, {"1K", "-7", 7},     {"1K", "-1.5", 2}, {"1K", "-1K", 1000},
        {"1K", "50", 0},     {"2.5K", "-25", 10}, {"1M", "-3", 1},   {"0", "-5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpendResourceQuest::SpendingProgress(c.Target, c.Change), c.Progress)
            << c.Change << " of " << c.Target;

    Quests().TryStartQuest(8);
    // Only the first signal counts, for 100 of 1000. The gold gained afterwards does not take
    // progress back, and crystals are not the resource this quest asks for.
    Rig.Bus.Fire(GameEvents::ResourceChangedSignal(ResourceType::Gold, "-100", false));
    Rig.Bus.Fire(GameEvents::ResourceChangedSignal(ResourceType::Gold, "300", false));
    Rig.Bus.Fire(GameEvents::ResourceChangedSignal(ResourceType::Crystals, "-100", false));
    EXPECT_EQ(Quests().ActiveQuest()->CurrentProgress(), 100);
}

TEST_F(QuestsTest, CollectQuestCountsCardsTakenFromLootOrShopIntoItsZones)
{
    int potion = 0, otherChain = 0;
    Reader.Cards[&potion] = {CardType::Potion, 1000};
    Reader.Cards[&otherChain] = {CardType::Potion, 1001};
    struct Case
    {
        void* Card;
        DropZoneType From;
        DropZoneType To;
        bool Counts;
    };
    // The rows each break one condition before the last meets them all: the card must come from
    // loot or the shop, land in the pouch and belong to the right chain. A move from backpack to
    // pouch is mere sorting and does not count.
    const Case cases[] = {
        {&potion, DropZoneType::Backpack, DropZoneType::Pouch, false},
        {&potion, DropZoneType::Drop, DropZoneType::Backpack, false},
        {&otherChain, DropZoneType::Drop, DropZoneType::Pouch, false},
        {&potion, DropZoneType::Drop, DropZoneType::Pouch, true},
    };
    Quests().TryStartQuest(9);
    for (const auto& c : cases)
    {
        // Comparing with the progress before the signal keeps the rows independent. One row counts
        // against a goal of 2, so the quest stays active throughout the loop.
        const int before = Quests().ActiveQuest()->CurrentProgress();
        Rig.Bus.Fire(GameEvents::CardChangedZoneSignal(
            reinterpret_cast<GameLogic::DraggableCardController*>(c.Card), c.From, c.To));
        EXPECT_EQ(Quests().ActiveQuest()->CurrentProgress() - before, c.Counts ? 1 : 0)
            << static_cast<int>(c.From) << " -> " << static_cast<int>(c.To);
    }
    Rig.Bus.Fire(
        GameEvents::CardChangedZoneSignal(reinterpret_cast<GameLogic::DraggableCardController*>(&potion),
                                          DropZoneType::MerchantShopBuy, DropZoneType::Pouch));
    EXPECT_EQ(ActiveId(), -1) << "the second potion, bought, completes it";
}

TEST_F(QuestsTest, ListsActiveThenUnclaimedThenClaimed)
{
    SetList(PrefsNames::CompletedQuestsList, {4, 0, 5});
    SetList(PrefsNames::ClaimedQuestsList, {0});
    Quests().TryStartQuest(3);
    std::vector<std::pair<QuestStatus, int>> listed;
    // A missing row shows up as -100, an id no quest has, so the comparison fails plainly instead
    // of reading through null.
    for (const auto& [status, row] : Quests().GetAllQuestsWithStatus())
        listed.emplace_back(status, row ? row->quest_id : -100);
    // Unclaimed quests keep the order of the completed list, {4, 0, 5} without 0, and the claimed
    // 0 moves to the end.
    EXPECT_EQ(listed, (std::vector<std::pair<QuestStatus, int>>{{QuestStatus::Active, 3},
                                                                {QuestStatus::Completed, 4},
                                                                {QuestStatus::Completed, 5},
                                                                {QuestStatus::Claimed, 0}}));
}

TEST_F(QuestsTest, ACompletedIdIsRecordedOnce)
{
    // Forcing the quest again after it was completed must not add a second 5 to the list.
    Quests().ForceStartQuest(5);
    PassRoom();
    Quests().ForceStartQuest(5);
    PassRoom();
    EXPECT_EQ(List(PrefsNames::CompletedQuestsList), std::vector<int>{5});
}

TEST_F(QuestsTest, AChainThatLoopsOnItselfStops)
{
    // The cleared level makes the kill quest 11 complete as soon as it starts, and its successor
    // is itself. Without a stop this would go on forever; instead an error is logged and the id is
    // recorded once.
    Rig.Preferences.SetInt(PrefsNames::CurrentDungeonLevel, 1);
    SetList(PrefsNames::PassedRoomsList, {0, 1, 2});
    Engine::LogCapture log;
    Quests().TryStartQuest(11);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "loops"));
    EXPECT_EQ(List(PrefsNames::CompletedQuestsList), std::vector<int>{11});
}

TEST_F(QuestsTest, AnUnknownQuestStartsNothing)
{
    Engine::LogCapture log;
    Quests().TryStartQuest(99);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Cant create quest with id 99, data is null!"));
    EXPECT_EQ(ActiveId(), -1);
}

TEST_F(QuestsTest, TheFirstQuestStartsAtTheEntranceOfALevelAboveZero)
{
    struct Case
    {
        int Level;
        bool EntrancePassed;
        bool LevelLoaded; // else the room below is loaded
        int Room;
        bool Starts;
    };
    // Room 0 starts the quest on level 1 but not on level 0, and room 2 never does. Once the
    // entrance is passed, loading the room no longer starts it, while loading the level still
    // does. Room is ignored in the row that loads the level.
    const Case cases[] = {
        {1, false, false, 0, true}, {0, false, false, 0, false}, {1, false, false, 2, false},
        {1, true, true, 0, true},   {1, true, false, 0, false},
    };
    for (const auto& c : cases)
    {
        TempDir dir;
        // No card reader is bound, since quest 0 just counts rooms.
        PlayerBRig rig(dir.Path(), QuestTables());
        rig.LoadPlayer(true);
        rig.Preferences.SetInt(PrefsNames::CurrentDungeonLevel, c.Level);
        if (c.EntrancePassed)
            PlayerPrefsExtensions::SaveToPlayerPrefs(rig.Preferences, std::vector<int>{0},
                                                     PrefsNames::PassedRoomsList);
        // Comes after the preferences are written and before the signal is fired, so that the
        // manager can react to it.
        rig.QuestsManager().Initialize();
        if (c.LevelLoaded)
            rig.Bus.Fire(GameEvents::LevelLoadedSignal());
        else
            rig.Bus.Fire(GameEvents::RoomLoadedSignal(c.Room));
        const auto* active = rig.QuestsManager().ActiveQuest();
        EXPECT_EQ(active && active->Id() == 0, c.Starts) << "level " << c.Level << " room " << c.Room;
    }
}

struct RestoreCase
{
    const char* Name;
    int QuestId;
    int SavedProgress;
    int LevelNow;
    std::vector<int> PassedNow;
    int ExpectedActive;
    int ExpectedProgress;
};

class QuestRestoreTest : public ::testing::TestWithParam<RestoreCase>
{
};

// The quest is saved by one run of the app and restored by the next, through the files and the store.
TEST_P(QuestRestoreTest, RestoredProgressIsTheLargerOfPresetAndSavedWithinTheGoal)
{
    const auto& c = GetParam();
    TempDir dir;
    {
        // The inner scope ends the first rig before the second one opens the same folder.
        PlayerBRig first(dir.Path(), QuestTables());
        first.LoadPlayer(true);
        first.Save().PlayerLevel = c.LevelNow;
        // Writes the saved quest directly, without starting it, so progress beyond the goal can be
        // stored as well.
        first.Save().SaveActiveQuestData(c.QuestId, c.SavedProgress);
        first.Manager->SavePlayer(true);
        PlayerPrefsExtensions::SaveToPlayerPrefs(first.Preferences, c.PassedNow, PrefsNames::PassedRoomsList);
        first.Preferences.SetInt(PrefsNames::FirstOpen, 1);
    }
    PlayerBRig next(dir.Path(), QuestTables());
    next.LoadPlayer(false);
    next.QuestsManager().Initialize();
    const auto* active = next.QuestsManager().ActiveQuest();
    ASSERT_EQ(active ? active->Id() : -1, c.ExpectedActive);
    if (active)
    {
        EXPECT_EQ(active->CurrentProgress(), c.ExpectedProgress);
    }
    // A different active quest means the saved one was finished while being restored, so it must
    // be in the completed list.
    if (c.ExpectedActive != c.QuestId)
    {
        const auto completed =
            PlayerPrefsExtensions::LoadIntListPlayerPrefs(next.Preferences, PrefsNames::CompletedQuestsList);
        EXPECT_EQ(completed, std::vector<int>{c.QuestId});
    }
}

// For quest 7 the preset is the hero's level, so 4 wins over 3 from either side. In quest 10 both
// rooms are already passed, which completes it despite the saved 1 and starts 5 at 0. A saved 9
// for quest 3 is cut to its goal of 1, so it completes and 4 begins. The names become test names
// and must be plain letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, QuestRestoreTest,
                         ::testing::Values(RestoreCase{"SavedAboveThePreset", 7, 4, 3, {}, 7, 4},
                                           RestoreCase{"PresetAboveTheSaved", 7, 3, 4, {}, 7, 4},
                                           RestoreCase{"NoPreset", 0, 2, 1, {}, 0, 2},
                                           RestoreCase{"PresetCompletesAndChains", 10, 1, 1, {1, 2}, 5, 0},
                                           RestoreCase{"SavedBeyondTheGoal", 3, 9, 1, {}, 4, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(QuestsTest, ARestoredQuestIsAnnouncedOnceAfterTheLevelLoads)
{
    Rig.Save().SaveActiveQuestData(0, 2);
    Quests().Initialize();
    Rig.Bus.Fire(GameEvents::LevelLoadedSignal());
    Rig.Bus.Fire(GameEvents::LevelLoadedSignal());
    // The announcement comes on a delay: nothing after 1.5 virtual seconds, exactly one signal by
    // 2.5, although the level was loaded twice. Both numbers in it are 2 because restoring gains
    // no progress.
    Rig.Advance(1.5);
    EXPECT_TRUE(Signals.Log.empty());
    Rig.Advance(1.0);
    EXPECT_EQ(Signals.Log, std::vector<std::string>{"progress 0:2>2"});
}

} // namespace
} // namespace PlayerBTesting
