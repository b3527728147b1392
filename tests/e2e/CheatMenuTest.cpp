#include "CheatMenuDriver.h"
#include "GameStart.h"
#include "TutorialDriver.h"
#include "TutorialDungeon.h"

#include "engine/app/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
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
#include "game/player/profile/PlayerProfile.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/ui/tutorial/TutorialTarget.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace TestSupport;
using Cindervault::Cheats::CheatButtonInputField;
using Cindervault::Cheats::CheatManager;
using Cindervault::GameLogic::Player::PlayerProfile;

const std::vector<Engine::Vec2> FourFingers = {{200, 800}, {400, 800}, {600, 800}, {800, 800}};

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
    const double before = std::stod(profile.GoldAmount());
    CheatButtonInputField* addGold = Row(*menu, "Add Gold");
    ASSERT_NE(addGold, nullptr);
    game.Tap(addGold->GetInputField()->Object());
    game.App().Events().InjectTextInput("500");
    game.Step();
    EXPECT_EQ(addGold->InputText(), "500");
    game.Tap(addGold->GetButton()->Object());
    game.Step(5);
    EXPECT_EQ(std::stod(profile.GoldAmount()), before + 500);
    EXPECT_TRUE(menu->IsShown()); // Add Gold leaves the menu open for the next command
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"))
        game.Screenshot(std::filesystem::path(dir) / "cheat_menu_e2e.png");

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

TEST(CheatMenuTest, AStagePickedInTheDropdownByTapsPutsThePlayerAtTheTutorialDungeonsEntrance)
{
    TempDir assets;
    Harness::Settings settings;
    settings.AssetsDir = AssetsWithTutorialScripts(assets.Path());
    Harness game(Game(true), settings);
    WaitForStart(game);
    auto& profile = game.App().GetContainer().Resolve<PlayerProfile>();
    for (const auto& entry : Cindervault::GlobalEnums::EnumEntries<Cindervault::Tutorial::TutorialType>())
        if (static_cast<int>(entry.Value) > 0)
            profile.CompleteTutorial(entry.Value);
    game.App().Preferences().SetInt(Cindervault::Utils::PrefsNames::CurrentDungeonLevel, 2);
    CheatManager* menu = Menu(game);
    ASSERT_NE(menu, nullptr);
    game.PressKey(Engine::KeyCode::F12);
    game.Step();
    ASSERT_TRUE(menu->IsShown());

    auto* goTo = Row<Cindervault::Cheats::CheatButtonDropdown>(*menu, "Go To Tutorial Stage");
    ASSERT_NE(goTo, nullptr);
    ASSERT_TRUE(ScrollIntoView(game, *menu, goTo->Object()));
    Engine::Dropdown& stages = *goTo->GetDropdown();
    game.Tap(stages.Object());
    game.Step();
    ASSERT_TRUE(stages.IsExpanded());
    ASSERT_EQ(stages.Rows().size(), 7u);
    if (const char* dir = std::getenv("CV_WINDOW_PNG_DIR"))
        game.Screenshot(std::filesystem::path(dir) / "cheat_menu_dropdown_e2e.png");
    game.Tap(*stages.Rows()[1]);
    game.Step();
    EXPECT_FALSE(stages.IsExpanded());
    EXPECT_EQ(goTo->CurIndex(), 1);
    game.Tap(stages.Object());
    game.Step();
    ASSERT_TRUE(stages.IsExpanded());
    game.Tap(*stages.Rows()[0]);
    game.Step();
    ASSERT_EQ(goTo->CurIndex(), 0);

    game.Tap(goTo->GetButton()->Object());
    EXPECT_TRUE(menu->IsShown()); // the stage command leaves the menu open
    auto& rooms = *Boot(game).Rooms();
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            return rooms.CurrentDungeonLevel() == 0 && rooms.CurrentRoom() &&
                   rooms.CurrentRoom()->room_id == 0;
        },
        10));
    EXPECT_FALSE(profile.GetProfileSaveData()->CompletedTutorials &&
                 std::ranges::count(*profile.GetProfileSaveData()->CompletedTutorials,
                                    Cindervault::Tutorial::TutorialType::PrologueStartTutorial));

    // The prologue takes the hero in hand again: through its dialogues to its finger on the forward arrow.
    game.Tap(menu->Window()->CloseButton()->Object());
    game.Step();
    namespace Tut = Cindervault::Tutorial;
    auto& container = game.App().GetContainer();
    const Tut::TutorialTarget* forward =
        container.Resolve<Tut::TutorialTargetsManager>().GetTutorialTargetByTag(
            Tut::TutorialTargetType::RoomArrowForward);
    ASSERT_NE(forward, nullptr);
    bool pointed = false;
    TutorialDriver driver(game);
    driver.SetFingerObserver(
        [&](TutorialDriver::Move, const Tut::TutorialObjectFingerPointer& finger)
        {
            pointed = finger.PointedTarget() == forward;
            return pointed;
        });
    EXPECT_TRUE(driver.PlayUntil([&] { return pointed; }, 60)) << driver.Describe();
}

} // namespace
