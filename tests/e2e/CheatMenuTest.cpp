#include "GameStart.h"

#include "engine/app/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cheats/CheatButtonInputField.h"
#include "game/cheats/CheatManager.h"
#include "game/cheats/CheatWindow.h"
#include "game/player/profile/PlayerProfile.h"

#include <gtest/gtest.h>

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

CheatManager* Menu(Harness& game)
{
    Engine::GameObject* root = game.App().GetScene().FindObject("CheatManager");
    return root ? root->GetComponent<CheatManager>() : nullptr;
}

const std::vector<Engine::Vec2> FourFingers = {{200, 800}, {400, 800}, {600, 800}, {800, 800}};

CheatButtonInputField* Row(CheatManager& menu, const std::string& label)
{
    for (const auto& row : menu.Window()->Content()->Children())
        if (auto* view = row->GetComponent<CheatButtonInputField>();
            view && row->GetComponentInChildren<Engine::Text>(true)->GetText() == label)
            return view;
    return nullptr;
}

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

} // namespace
