/*
 * Works the developer's cheat menu with injected touches, taps, typed text and keys, and checks
 * what the commands do to the running game. The first tests cover whether a menu exists, the ways
 * to open and close it, and one command from typing to result. The stage tests share a fixture
 * that records the tutorials complete, opens the menu and scrolls to the stage row. Each of them
 * picks a stage, presses the button and watches the tutorial manager, the rooms and the
 * preferences. The menu stays open after that press, so it is closed before a TutorialDriver plays
 * on.
 */
#include "CheatMenuDriver.h"
#include "GameStart.h"
#include "TutorialDriver.h"
#include "TutorialDungeon.h"

#include "engine/app/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cheats/CheatButtonDropdown.h"
#include "game/cheats/CheatButtonInputField.h"
#include "game/cheats/CheatManager.h"
#include "game/cheats/CheatWindow.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/scripts/BossMeetTutorial.h"
#include "game/tutorial/scripts/PrologueStartTutorial.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialTarget.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"
#include "game/windows/InfoPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace TestSupport;
using Cindervault::Cheats::CheatButtonInputField;
using Cindervault::Cheats::CheatManager;
using Cindervault::GameLogic::Player::PlayerProfile;
using Cindervault::Tutorial::TutorialType;

// Four touches in a row, much lower on the screen than those of OpenByFourFingers, so the gesture
// is also tried away from the top.
const std::vector<Engine::Vec2> FourFingers = {{200, 800}, {400, 800}, {600, 800}, {800, 800}};

// Tries both ways of opening the menu, the fingers and the key, on a build made without the
// developer flag. The lookup must still find no menu at all, which is stronger than finding a
// hidden one.
TEST(CheatMenuTest, ThePlayersBuildHasNoMenuAndNoInputMakesOne)
{
    Harness game(Game());
    WaitForStart(game);
    game.TouchesDown(FourFingers);
    game.Step();
    game.TouchesUp(FourFingers);
    game.PressKey(Engine::KeyCode::F12);
    game.Step();
    EXPECT_EQ(Menu(game), nullptr);
}

TEST(CheatMenuTest, FourFingersOpenTheMenuAndFiveHundredTypedIntoAddGoldRaisesGold)
{
    Harness game(Game(true));
    WaitForStart(game);
    CheatManager* menu = Menu(game);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->HasWindow());
    EXPECT_FALSE(menu->IsShown());

    game.TouchesDown(FourFingers);
    game.Step();
    game.TouchesUp(FourFingers);
    game.Step();
    ASSERT_TRUE(menu->IsShown());

    auto& profile = game.App().GetContainer().Resolve<PlayerProfile>();
    // Gold is kept as text and converted for the arithmetic. The result is measured against this
    // starting amount, so the test does not depend on what the profile holds.
    const double before = std::stod(profile.GoldAmount());
    CheatButtonInputField* addGold = Row(*menu, "Add Gold");
    ASSERT_NE(addGold, nullptr);
    game.Tap(addGold->GetInputField()->Object());
    game.App().Events().InjectTextInput("500");
    game.Step();
    // Checked before the button is pressed, so a failure in typing is told apart from a failure in
    // the command.
    EXPECT_EQ(addGold->InputText(), "500");
    game.Tap(addGold->GetButton()->Object());
    game.Step(5);
    EXPECT_EQ(std::stod(profile.GoldAmount()), before + 500);
    EXPECT_TRUE(menu->IsShown()); // Add Gold leaves the menu open for the next command
    // The picture is taken only when the environment names a folder for it; the checks do not
    // depend on it.
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"))
        game.Screenshot(std::filesystem::path(dir) / "cheat_menu_e2e.png");

    // The command left the menu open, so the first press hides it and the second shows it again,
    // which leaves it open for the close button to be tried.
    game.PressKey(Engine::KeyCode::F12);
    game.Step();
    EXPECT_FALSE(menu->IsShown());
    game.PressKey(Engine::KeyCode::F12);
    game.Step();
    EXPECT_TRUE(menu->IsShown());
    game.Tap(menu->Window()->CloseButton()->Object());
    game.Step();
    EXPECT_FALSE(menu->IsShown());
}

// A developer build over the test copy of the tutorial data that names every script, with every tutorial
// recorded complete (the overlays released), the menu opened by F12.
class CheatMenuStagesTest : public ::testing::Test
{
protected:
    // The order matters: the tutorials are recorded only once the game has started, and the row
    // can be found and scrolled to only once the menu exists and is shown.
    void SetUp() override
    {
        Harness::Settings settings;
        settings.AssetsDir = AssetsWithTutorialScripts(Assets.Path());
        Game = std::make_unique<Harness>(TestSupport::Game(true), settings);
        WaitForStart(*Game);
        if (HasFatalFailure())
            return;
        // Entries with a value of zero or less are skipped and never recorded as tutorials.
        for (const auto& entry : Cindervault::GlobalEnums::EnumEntries<TutorialType>())
            if (static_cast<int>(entry.Value) > 0)
                Profile().CompleteTutorial(entry.Value);
        // The stored level starts away from level 0, the one InRoom looks for.
        Game->App().Preferences().SetInt(Cindervault::Utils::PrefsNames::CurrentDungeonLevel, 2);
        Menu = TestSupport::Menu(*Game);
        ASSERT_NE(Menu, nullptr);
        Game->PressKey(Engine::KeyCode::F12);
        Game->Step();
        ASSERT_TRUE(Menu->IsShown());
        GoTo = Row<Cindervault::Cheats::CheatButtonDropdown>(*Menu, "Go To Tutorial Stage");
        ASSERT_NE(GoTo, nullptr);
        // A tap lands at a place on the screen, so the row has to lie inside the visible part of
        // the list before the tests can press its dropdown or button.
        ASSERT_TRUE(ScrollIntoView(*Game, *Menu, GoTo->Object()));
    }

    PlayerProfile& Profile() { return Game->App().GetContainer().Resolve<PlayerProfile>(); }
    Cindervault::Tutorial::TutorialManager& Manager()
    {
        return Game->App().GetContainer().Resolve<Cindervault::Tutorial::TutorialManager>();
    }
    bool IsComplete(TutorialType type)
    {
        const auto& list = Profile().GetProfileSaveData()->CompletedTutorials;
        return list && std::ranges::count(*list, type) > 0;
    }
    // True only in the given room of level 0; it is false while no room is loaded.
    bool InRoom(int room)
    {
        auto& rooms = *Boot(*Game).Rooms();
        return rooms.CurrentDungeonLevel() == 0 && rooms.CurrentRoom() &&
               rooms.CurrentRoom()->room_id == room;
    }

    // The stage picked in the dropdown by taps: open it, tap its row.
    void PickStage(int index)
    {
        // The list's rows are reached only after it is expanded, and the row's position must equal
        // the index reported afterwards. The assertions leave only this helper, so callers wrap it
        // in ASSERT_NO_FATAL_FAILURE.
        Engine::Dropdown& stages = *GoTo->GetDropdown();
        Game->Tap(stages.Object());
        Game->Step();
        ASSERT_TRUE(stages.IsExpanded());
        ASSERT_EQ(stages.Rows().size(), 7u);
        Game->Tap(*stages.Rows()[static_cast<std::size_t>(index)]);
        Game->Step();
        EXPECT_FALSE(stages.IsExpanded());
        ASSERT_EQ(GoTo->CurIndex(), index);
    }
    void PressGoTo()
    {
        Game->Tap(GoTo->GetButton()->Object());
        Game->Step();
        EXPECT_TRUE(Menu->IsShown()); // the stage command leaves the menu open
    }

    // Declared before the game, so it is destroyed after it and the assets folder outlasts the
    // game that was pointed at it.
    TempDir Assets;
    std::unique_ptr<Harness> Game;
    // This pointer and the next are borrowed from the game's scene and are valid only while Game
    // lives.
    CheatManager* Menu = nullptr;
    Cindervault::Cheats::CheatButtonDropdown* GoTo = nullptr;
};

TEST_F(CheatMenuStagesTest, StageZeroPickedByTapsPutsThePlayerAtTheEntranceWhereThePrologueStartsAgain)
{
    Engine::Dropdown& stages = *GoTo->GetDropdown();
    Game->Tap(stages.Object());
    Game->Step();
    ASSERT_TRUE(stages.IsExpanded());
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"))
        Game->Screenshot(std::filesystem::path(dir) / "cheat_menu_dropdown_e2e.png");
    // Row 1 is picked first, so the dropdown stands at 1 and can reach 0 only by a real second
    // pick.
    Game->Tap(*stages.Rows()[1]);
    Game->Step();
    EXPECT_FALSE(stages.IsExpanded());
    EXPECT_EQ(GoTo->CurIndex(), 1);
    ASSERT_NO_FATAL_FAILURE(PickStage(0));

    // The prologue starts on the entrance's own loading, not on a later one.
    int loads = 0;
    // Subscribed before the button is pressed, so the entrance's own loading is counted. The
    // handle must stay alive for the counting to go on.
    auto watch = Game->App()
                     .GetContainer()
                     .Resolve<Engine::SignalBus>()
                     .SubscribeScoped<Cindervault::GameEvents::RoomLoadedSignal>(
                         [&](const Cindervault::GameEvents::RoomLoadedSignal&) { ++loads; });
    PressGoTo();
    ASSERT_TRUE(Game->WaitUntil([&] { return Manager().IsAnyTutorialInProgress(); }, 10)) << loads;
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(InRoom(0));
    // SetUp recorded the prologue complete, so this shows that the command took the record back.
    EXPECT_FALSE(IsComplete(TutorialType::PrologueStartTutorial));
    EXPECT_TRUE(dynamic_cast<Cindervault::Tutorial::PrologueStartTutorial*>(Manager().CurRunningTutorial()));

    // The prologue takes the hero in hand again: through its dialogues to its finger on the forward arrow.
    Game->Tap(Menu->Window()->CloseButton()->Object());
    Game->Step();
    namespace Tut = Cindervault::Tutorial;
    const Tut::TutorialTarget* forward =
        Game->App().GetContainer().Resolve<Tut::TutorialTargetsManager>().GetTutorialTargetByTag(
            Tut::TutorialTargetType::RoomArrowForward);
    ASSERT_NE(forward, nullptr);
    bool pointed = false;
    TutorialDriver driver(*Game);
    driver.SetFingerObserver(
        [&](TutorialDriver::Move, const Tut::TutorialObjectFingerPointer& finger)
        {
            // Set anew for each finger observed, so a finger on another target does not count and
            // the play ends only at the forward arrow.
            pointed = finger.PointedTarget() == forward;
            return pointed;
        });
    EXPECT_TRUE(driver.PlayUntil([&] { return pointed; }, 60)) << driver.Describe();
}

TEST_F(CheatMenuStagesTest, StageThreeWarnsOfTheBossFirstAndASecondPressStartsTheBossMeeting)
{
    ASSERT_NO_FATAL_FAILURE(PickStage(3));
    PressGoTo();
    Game->AdvanceSeconds(2);
    // Both boss branches are expected complete here only because SetUp recorded them so; the
    // command leaves them as they were.
    ExpectStageThreeRecord(Profile());
    // The stored room is already the boss's while the hero is still elsewhere, as the checks below
    // show. The default of -1 stands for a room never stored.
    EXPECT_EQ(Game->App().Preferences().GetInt(Cindervault::Utils::PrefsNames::CurrentRoomId, -1), 3);
    // The boss's room is the level's last: the warning comes first, the hero stays and nothing starts.
    auto* warning = Game->App()
                        .GetContainer()
                        .Resolve<Cindervault::UI::UIManager>()
                        .GetWindow<Cindervault::UI::InfoPopup>();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->IsShown());
    EXPECT_FALSE(InRoom(3));
    EXPECT_FALSE(Manager().IsAnyTutorialInProgress());

    // Nothing is picked again: the dropdown still stands at stage 3, and pressing while the
    // warning is up is what lets the move go through.
    PressGoTo();
    ASSERT_TRUE(Game->WaitUntil(
        [&]
        { return dynamic_cast<Cindervault::Tutorial::BossMeetTutorial*>(Manager().CurRunningTutorial()); },
        10));
    // The warning has to be gone by the time the meeting runs.
    EXPECT_FALSE(warning->IsShown());
    Game->Tap(Menu->Window()->CloseButton()->Object());
    Game->Step();
    // The meeting goes on to its first dialogue in the boss's room.
    TutorialDriver driver(*Game);
    // Waits for the first dialogue seen by the driver, then checks that the hero is in room 3 and
    // that the meeting is still the running tutorial.
    EXPECT_TRUE(driver.PlayUntil([&] { return !driver.DialogueGroups().empty(); }, 30)) << driver.Describe();
    EXPECT_TRUE(InRoom(3));
    EXPECT_TRUE(dynamic_cast<Cindervault::Tutorial::BossMeetTutorial*>(Manager().CurRunningTutorial()));
}

} // namespace
