/*
 * These tests drive the cheat menu's opening rules at three levels. The first passes hand-made
 * touch lists straight to the gesture check, with no scene. The next group builds a small scene in
 * which injected touches and keys go through the event system and a scene update, and then reads
 * the manager's shown state. The last group parses JSON text into the command list and the
 * template lookup that the menu is built from, including damaged input.
 */
#include "game/cheats/CheatManager.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/cheats/CheatManagerData.h"

#include <gtest/gtest.h>

#include <vector>

namespace CheatsTests
{
namespace
{

using Cindervault::Cheats::CheatManager;
using Cindervault::Cheats::CheatManagerData;
using Engine::Touch;
using Engine::TouchPhase;

// Ids run from 0 and the beginning fingers come first, so Fingers(3, 1) gives ids 0, 1 and 2 as
// Began and id 3 as Stationary.
std::vector<Touch> Fingers(int began, int held)
{
    std::vector<Touch> touches;
    for (int i = 0; i < began + held; ++i)
    {
        Touch touch;
        touch.FingerId = i;
        touch.Phase = i < began ? TouchPhase::Began : TouchPhase::Stationary;
        touches.push_back(touch);
    }
    return touches;
}

TEST(CheatGesture, OnlyExactlyFourFingersBeginningTogetherOpen)
{
    struct Case
    {
        int Began;
        int Held;
        bool Opens;
    };
    // Only beginning touches count. With {4, 1} a fifth finger already resting on the screen does
    // not spoil the gesture, while {0, 4} and {3, 1} both have four fingers down and still must
    // not open.
    for (const Case c : {Case{4, 0, true}, Case{3, 0, false}, Case{5, 0, false}, Case{0, 4, false},
                         Case{4, 1, true}, Case{3, 1, false}, Case{1, 0, false}, Case{0, 0, false}})
        EXPECT_EQ(CheatManager::IsOpeningGesture(Fingers(c.Began, c.Held)), c.Opens)
            << c.Began << " began, " << c.Held << " held";
}

struct MenuRig
{
    // Members are initialised in this order and each uses an earlier one: Events and Root need
    // Scene, Manager needs Root, and Window is created under Root.
    Engine::Scene Scene;
    Engine::EventSystem Events{Scene};
    Engine::GameObject& Root = Scene.CreateObject("cheats");
    CheatManager& Manager = Root.AddComponent<CheatManager>();
    Engine::GameObject& Window = Scene.CreateObject("cheat_window", &Root);

    MenuRig() { Manager.SetEventSystem(&Events); }

    void FourFingersDown()
    {
        for (int i = 0; i < 4; ++i)
            Events.InjectPointerDown(i, {100.0f + 50 * i, 300});
        // One frame follows all four presses, so they begin together. A frame inside the loop
        // would split them into four single-finger touches.
        Frame();
    }
    void FourFingersUp()
    {
        for (int i = 0; i < 4; ++i)
            Events.InjectPointerUp(i, {100.0f + 50 * i, 300});
        Frame();
    }
    void PressF12()
    {
        Events.InjectKeyPress(Engine::KeyCode::F12);
        Frame();
    }
    void Frame()
    {
        // Input is updated first so that the scene update of the same frame runs against the
        // events injected just before.
        Events.Update();
        Scene.Update(1.0f / 60);
    }
};

TEST(CheatGesture, NothingOpensBeforeTheWindowExists)
{
    MenuRig rig;
    rig.FourFingersDown();
    rig.FourFingersUp();
    rig.PressF12();
    EXPECT_FALSE(rig.Manager.HasWindow());
    EXPECT_TRUE(rig.Window.ActiveSelf()); // untouched: the menu never reached it
}

TEST(CheatGesture, TheWindowStartsHiddenAndFourTouchesShowIt)
{
    MenuRig rig;
    rig.Manager.AttachWindow(rig.Window);
    EXPECT_FALSE(rig.Manager.IsShown());
    rig.FourFingersDown();
    EXPECT_TRUE(rig.Manager.IsShown());
    rig.Frame(); // the fingers are held now: showing again changes nothing
    EXPECT_TRUE(rig.Manager.IsShown());
    // Closing while the fingers are still down tells a held touch from a new one: the next frame
    // would reopen the window if held fingers counted.
    rig.Manager.Close();
    rig.Frame(); // still held, no longer beginning
    EXPECT_FALSE(rig.Manager.IsShown());
    rig.FourFingersUp();
    EXPECT_FALSE(rig.Manager.IsShown());
}

TEST(CheatGesture, F12TogglesTheWindow)
{
    MenuRig rig;
    rig.Manager.AttachWindow(rig.Window);
    rig.PressF12();
    EXPECT_TRUE(rig.Manager.IsShown());
    // A frame without a new key press must leave the window alone, which shows that one press
    // toggles once and not on each frame.
    rig.Frame();
    EXPECT_TRUE(rig.Manager.IsShown());
    rig.PressF12();
    EXPECT_FALSE(rig.Manager.IsShown());
}

TEST(CheatManagerData, ReadsTheTemplatesAndCommandsByName)
{
    const auto assets = CheatManagerData::Parse(R"({
        "commands": ["CheatAddGold", "CheatAddCrystals"],
        "items": [{"template": "first", "class": "CheatButton"}, {"template": "second", "class": "CheatButton"},
                  {"template": "field", "class": "CheatButtonInputField"}, {"class": "CheatButtonDropdown"}],
        "window": "cheat_window",
        "popups": []})",
                                                "test");
    EXPECT_EQ(assets.Commands.GetCheatTypes(),
              (std::vector<std::string>{"CheatAddGold", "CheatAddCrystals"}));
    EXPECT_EQ(assets.ManagerData.CheatWindowReference(), "cheat_window");
    EXPECT_TRUE(assets.ManagerData.PopupsReferences().empty());
    EXPECT_EQ(assets.ManagerData.GetReference("CheatButton"), "first"); // named twice: the first wins
    EXPECT_EQ(assets.ManagerData.GetReference("CheatButtonInputField"), "field");
    EXPECT_FALSE(assets.ManagerData.GetReference("CheatButtonDropdown")); // its entry was damaged
    EXPECT_FALSE(assets.ManagerData.GetReference("CheatButtonInput"));    // no prefix match
}

TEST(CheatManagerData, ADamagedFileGivesAnEmptyMenu)
{
    // Parse has to return normally for each of these, since an exception would fail the test. The
    // second has an array as its root, and the third has a number where the command list belongs.
    for (const char* text : {"", "[1, 2]", "{\"commands\": 5}"})
    {
        const auto assets = CheatManagerData::Parse(text, "test");
        EXPECT_TRUE(assets.Commands.GetCheatTypes().empty()) << text;
    }
}

} // namespace
} // namespace CheatsTests
