// The cheat commands that act on the table, the rooms, the inventory and the quest banner, in the assembled
// game: each on a bare table or a closed inventory first (nothing happens), then on a monster, an open tab or
// a room; and two of them typed and pressed in the open menu.
#include "CheatMenuDriver.h"
#include "GameStart.h"

#include "engine/di/Container.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerUltimateManager.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/cheats/CheatAddPlayerDebuff.h"
#include "game/cheats/CheatButtonInputField.h"
#include "game/cheats/CheatChangeDungeon.h"
#include "game/cheats/CheatClearQuests.h"
#include "game/cheats/CheatFillUltimate.h"
#include "game/cheats/CheatManager.h"
#include "game/cheats/CheatMonsterCommand.h"
#include "game/cheats/CheatSpawnHandCard.h"
#include "game/cheats/CheatWindow.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PrefsNames.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/hud/QuestPanel.h"
#include "game/player/debuffs/PlayerDebuffManager.h"
#include "game/ui/OverlayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/BottomCardsPanelArgs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::Cheats;
using GlobalEnums::CardType;
using GlobalEnums::DebuffType;
using GlobalEnums::DropZoneType;
using GlobalEnums::PanelType;
using Utils::PrefsNames;

namespace
{

// The harness is built with the fixture and SetUp fills the two borrowed pointers once the game
// has started. The tests then call a command directly through Made, or through the menu with
// TypeAndPress, and read the effect from the game's own managers.
class CheatCommandsInPlayTest : public ::testing::Test
{
protected:
    // Inside the class the name Game means the member, so the function that describes the game
    // needs its namespace spelled out. The fixed seed gives each test the same random start.
    CheatCommandsInPlayTest() : Game(TestSupport::Game(true), Harness::Settings{.Seed = 3}) {}

    void SetUp() override
    {
        // A fatal assertion inside a helper leaves only that helper, so HasFatalFailure has to be
        // asked before the container is touched. The test body does not run after a fatal failure
        // in SetUp.
        WaitForStart(Game);
        if (HasFatalFailure())
            return;
        UncoverTable(Game);
        Ioc = &Game.App().GetContainer();
        Table = &Ioc->Resolve<GameLogic::DropZoneTableController>();
        Game.AdvanceSeconds(1);
    }

    // Builds a command outside the menu and injects it from the running game's container, so that
    // Apply works on the same table, panels and profile as the game without a row to press.
    template <typename T> std::unique_ptr<T> Made()
    {
        auto cheat = std::make_unique<T>();
        cheat->Inject(*Ioc);
        return cheat;
    }

    // A monster of the chain on the table, turned up, the way a room lays it.
    GameLogic::CardMonster* PutMonsterOnTheTable(int chainId)
    {
        // The table is emptied first, so a second call in the same test replaces the monster of
        // the first instead of meeting an occupied table.
        Table->RemoveCard();
        EXPECT_TRUE(Await(Game, Table->PrepareCardToSpawn(GlobalEnums::RoomCardType::RandomMonster, chainId,
                                                          1, "card_back_threshold", -1)));
        // The cast gives null when no monster was laid, and then nothing is spawned. Callers
        // assert on the returned pointer before they use it.
        auto* monster = dynamic_cast<GameLogic::CardMonster*>(Table->CurrentCard());
        if (monster)
            AwaitVoid(Game, Table->SpawnCard());
        Game.AdvanceSeconds(1);
        return monster;
    }

    // Dereferences without a check, which holds because this fixture asks for the developer build
    // by passing true to Game; the helper returns null when there is no menu.
    CheatManager& Menu() { return *TestSupport::Menu(Game); }

    // Opened by four fingers, the text typed into the row's field and its button pressed.
    void TypeAndPress(const std::string& label, const std::string& text)
    {
        OpenByFourFingers(Game);
        ASSERT_TRUE(Menu().IsShown());
        CheatButtonInputField* row = TestSupport::Row(Menu(), label);
        ASSERT_NE(row, nullptr) << label;
        // The tap has to come before the text: typed text is injected into the event system, not
        // into a particular field, so the field must have been chosen first. The step between
        // typing and pressing lets the text arrive before the command reads it.
        Game.Tap(row->GetInputField()->Object());
        Game.App().Events().InjectTextInput(text);
        Game.Step();
        Game.Tap(row->GetButton()->Object());
        Game.Step();
    }

    Harness Game;
    Engine::Container* Ioc = nullptr;
    GameLogic::DropZoneTableController* Table = nullptr;
};

// Turns a debuff into its position in the command's list, since Apply takes a list index and not
// the enum's value. A debuff that is not listed gives the list's size, one past the last valid
// index.
int IndexOf(const std::vector<DebuffType>& options, DebuffType type)
{
    return static_cast<int>(std::find(options.begin(), options.end(), type) - options.begin());
}

TEST_F(CheatCommandsInPlayTest, TheMonsterCommandsActOnTheTablesMonsterOnly)
{
    auto heal = Made<CheatHealMonster>();
    auto kill = Made<CheatKillMonster>();
    auto debuff = Made<CheatAddPlayerDebuff>();
    auto& debuffs = Ioc->Resolve<GameLogic::Player::PlayerDebuffManager>();
    // The starting room may have laid a card already, so the table is cleared before the refusals
    // are checked.
    Table->RemoveCard();
    EXPECT_FALSE(heal->Apply());
    EXPECT_FALSE(kill->Apply());
    EXPECT_FALSE(debuff->Apply(IndexOf(debuff->Options(), DebuffType::Bleeding)));
    EXPECT_FALSE(debuffs.HasDebuff(DebuffType::Bleeding));

    // Chain 3's monsters make the hero dizzy; they cannot make him bleed.
    ASSERT_NE(PutMonsterOnTheTable(3), nullptr);
    // The same index is refused here and accepted below on a chain 1 monster, so what decides is
    // the monster on the table and not the option itself.
    EXPECT_FALSE(debuff->Apply(IndexOf(debuff->Options(), DebuffType::Bleeding)));
    EXPECT_FALSE(debuffs.HasDebuff(DebuffType::Bleeding));

    GameLogic::CardMonster* monster = PutMonsterOnTheTable(1);
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(debuff->Apply(IndexOf(debuff->Options(), DebuffType::Bleeding)));
    EXPECT_TRUE(debuffs.HasDebuff(DebuffType::Bleeding));

    const std::string max = monster->GetMaxHp();
    // Health is kept as text, so the checks compare strings. The change of "1" must move the
    // monster off its maximum first, or the heal below would pass without doing anything.
    monster->ApplyFixedHpChange("1");
    Game.AdvanceSeconds(0.5);
    ASSERT_NE(monster->GetCurrentHp(), max);
    EXPECT_TRUE(heal->Apply());
    Game.AdvanceSeconds(0.5);
    EXPECT_EQ(monster->GetCurrentHp(), max);

    EXPECT_TRUE(kill->Apply());
    Game.AdvanceSeconds(0.5);
    EXPECT_EQ(monster->GetCurrentHp(), "0");
}

TEST_F(CheatCommandsInPlayTest, FillUltimateChargesItFull)
{
    auto& ultimate = Ioc->Resolve<GameLogic::Player::PlayerUltimateManager>();
    // Guards the test's meaning: with a charge that was already full, the check after the command
    // would prove nothing.
    ASSERT_LT(ultimate.CurUltimateProgress(), 1.0f);
    Made<CheatFillUltimate>()->Apply();
    EXPECT_FLOAT_EQ(ultimate.CurUltimateProgress(), 1.0f);
}

TEST_F(CheatCommandsInPlayTest, SpawnHandCardDealsIntoTheOpenTabEvenWhenFull)
{
    auto spawn = Made<CheatSpawnHandCard>();
    const auto& options = spawn->Options();
    const int potion =
        static_cast<int>(std::find(options.begin(), options.end(), CardType::Potion) - options.begin());
    auto& ui = Ioc->Resolve<UI::UIManager>();
    // With every panel hidden there is no open tab to deal into, so the command must refuse even a
    // valid card type and id.
    AwaitVoid(Game, ui.HideAllPanels());
    ASSERT_EQ(spawn->OpenInventoryZone(), nullptr);
    EXPECT_FALSE(Await(Game, spawn->Apply(potion, "0")));

    // The panel's task is started and not awaited; the second of game time that follows lets it
    // open. The Pouch is the only zone passed, so it is the tab the command finds.
    Engine::Forget(ui.ShowPanel(PanelType::BottomCardsPanel, std::make_shared<UI::BottomCardsPanelArgs>(
                                                                 std::vector{DropZoneType::Pouch})));
    Game.AdvanceSeconds(1);
    GameLogic::DropZoneController* pouch = spawn->OpenInventoryZone();
    ASSERT_NE(pouch, nullptr);
    ASSERT_EQ(pouch->DropZoneType(), DropZoneType::Pouch);
    // Text that is not a number is refused as a card id, and the count taken next starts from an
    // unchanged pouch.
    EXPECT_FALSE(Await(Game, spawn->Apply(potion, "abc")));
    const int before = pouch->CardsCount;
    const int room = pouch->MaxCardsAmount() - before;
    // The bound is inclusive, so one card more than the free places is dealt. With a capacity of 6
    // and 2 cards held, room is 4, the loop runs five times and the pouch ends at 7.
    for (int i = 0; i <= room; ++i)
        EXPECT_TRUE(Await(Game, spawn->Apply(potion, "0")));
    EXPECT_EQ(pouch->CardsCount, before + room + 1) << "one past the pouch's capacity";
}

TEST_F(CheatCommandsInPlayTest, ClearQuestsEmptiesTheBannersQueue)
{
    auto* banner = Ioc->Resolve<UI::OverlayManager>().GetQuestPanel();
    ASSERT_NE(banner, nullptr);
    Made<CheatClearQuests>()->Apply();
    // Both sides are checked: the queue held by the banner and the list of completed quests stored
    // in the preferences.
    EXPECT_EQ(banner->GetComponent<UI::QuestPanel>()->QueuedCount(), 0u);
    EXPECT_FALSE(Game.App().Preferences().HasKey(PrefsNames::CompletedQuestsList));
}

TEST_F(CheatCommandsInPlayTest, ChangeRoomTypedAsNoNumberChangesNothingAndClosesTheMenu)
{
    auto& rooms = *Boot(Game).Rooms();
    const int level = rooms.CurrentDungeonLevel();
    const auto* roomBefore = rooms.CurrentRoom();
    // Having no room is written as -1 here and in the last check, so the comparison also holds
    // when no room is loaded.
    const int roomId = roomBefore ? roomBefore->room_id : -1;
    TypeAndPress("Change Room", "abc");
    // Time for a wrongly started room change to show itself before the level and room are
    // compared.
    Game.AdvanceSeconds(2);
    EXPECT_FALSE(Menu().IsShown());
    EXPECT_EQ(rooms.CurrentDungeonLevel(), level);
    EXPECT_EQ(rooms.CurrentRoom() ? rooms.CurrentRoom()->room_id : -1, roomId);
}

TEST_F(CheatCommandsInPlayTest, ChangeDungeonTypedMovesToRoomZeroOfThatLevelKeepingThePassedRooms)
{
    auto& prefs = Game.App().Preferences();
    // A known list is planted before the move, so that finding the same text afterwards shows that
    // the command left it alone.
    prefs.SetString(PrefsNames::PassedRoomsList, "0,1,2");
    TypeAndPress("Change Dungeon", "3");
    EXPECT_FALSE(Menu().IsShown());
    auto& rooms = *Boot(Game).Rooms();
    // Waits for the level and the room together, because the level alone could change before a
    // room exists and the lines below dereference the room.
    ASSERT_TRUE(Game.WaitUntil([&] { return rooms.CurrentDungeonLevel() == 3 && rooms.CurrentRoom(); }, 10));
    Game.AdvanceSeconds(2);
    EXPECT_EQ(rooms.CurrentRoom()->level_id, 3);
    EXPECT_EQ(rooms.CurrentRoom()->room_id, 0);
    EXPECT_EQ(prefs.GetInt(PrefsNames::CurrentDungeonLevel), 3);
    EXPECT_EQ(prefs.GetInt(PrefsNames::CurrentRoomId), 0);
    EXPECT_EQ(prefs.GetString(PrefsNames::PassedRoomsList), "0,1,2");

    // A level the dungeon has no rooms for is refused.
    EXPECT_FALSE(Await(Game, Made<CheatChangeDungeon>()->Apply("77")));
    // The refusal must leave both the running level and the stored one at 3, so the rooms and the
    // preferences still agree.
    EXPECT_EQ(rooms.CurrentDungeonLevel(), 3);
    EXPECT_EQ(prefs.GetInt(PrefsNames::CurrentDungeonLevel), 3);
}

} // namespace
