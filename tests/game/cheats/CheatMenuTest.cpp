/*
 * The tests build a whole cheat menu from JSON and operate it. Build parses the text, registers
 * the view templates in the catalog and lets the manager create one row per command through the
 * small catalogue of test cheats. The tests then read the rows' labels, click buttons or inject
 * F12, and check whether the menu is shown. Button callbacks append to one shared list, which
 * gives the order in which they ran.
 */
#include "engine/assets/AssetCatalog.h"
#include "engine/di/Container.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/cheats/CheatButtonDropdown.h"
#include "game/cheats/CheatButtonInputField.h"
#include "game/cheats/CheatManager.h"
#include "game/cheats/CheatManagerData.h"
#include "game/cheats/CheatTemplates.h"
#include "game/cheats/CheatWindow.h"
#include "game/cheats/ICheat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CheatsTests
{
namespace
{

using namespace Cindervault::Cheats;

// The callbacks capture nothing and write to this list, so it outlives each test and the fixture
// has to clear it.
std::vector<std::string> pressed;

struct PressMe : ICheat
{
    void AddCheat(CheatManager& manager) override
    {
        manager.AddCheat<CheatButton>(
            [](CheatButton& view) {
                // The final true makes the menu close after the callback has run. PickOne passes
                // false, and its menu stays open.
                view.SetButtonName("Press Me").SetButtonCallback([] { pressed.push_back("Press Me"); }, true);
            });
    }
};

struct PickOne : ICheat
{
    void AddCheat(CheatManager& manager) override
    {
        manager.AddCheat<CheatButtonDropdown>(
            [](CheatButtonDropdown& view)
            {
                view.SetDropdownOptions({"One", "Two"});
                view.SetButtonName("Pick One")
                    .SetButtonCallback([] { pressed.push_back("Pick One"); }, false);
            });
    }
};

// The container goes unused because the test cheats have no dependencies, but the parameter is
// needed for the function's address to fit a catalogue row.
template <typename T> std::unique_ptr<ICheat> Make(Engine::Container&)
{
    return std::make_unique<T>();
}

// The strings are what the JSON "commands" entries are matched against. A name without a row here,
// such as NoSuchCheat, ends the building of the list.
const CheatsCatalogue::Row TestRows[] = {{"PressMe", &Make<PressMe>}, {"PickOne", &Make<PickOne>}};

struct MenuFixture : testing::Test
{
    Engine::Scene Scene;
    Engine::EventSystem Events{Scene};
    Engine::AssetCatalog Catalog;
    Engine::Container Container;
    Engine::GameObject& Root = Scene.CreateObject("cheats");
    CheatManager& Manager = Root.AddComponent<CheatManager>();

    MenuFixture()
    {
        pressed.clear();
        Root.AddComponent<Engine::Canvas>();
        Manager.SetEventSystem(&Events);
    }
    // The scene is emptied before any member is destroyed. Members go in reverse order, so without
    // this the components would still exist after the container, the catalog and the event system
    // were gone.
    ~MenuFixture() override { Scene.Clear(); }

    // Returns the manager's count of commands that were added. Templates are registered before
    // Initialize because it takes its views from the catalog, and the parsed assets stay in a
    // member so that they last as long as the fixture.
    int Build(const char* json)
    {
        assets = CheatManagerData::Parse(json, "test");
        CheatTemplates::Register(Catalog, assets.ManagerData);
        return Manager.Initialize(Catalog, Container, assets.ManagerData, assets.Commands, TestRows);
    }
    // Takes the first text found under each row, in row order. It dereferences the window
    // unchecked, so call it only after a Build that made one.
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (const auto& row : Manager.Window()->Content()->Children())
            labels.push_back(row->GetComponentInChildren<Engine::Text>(true)->GetText());
        return labels;
    }
    void Frame()
    {
        Events.Update();
        Scene.Update(1.0f / 60);
    }

    CheatManagerData::Assets assets;
};

// This is a fragment without outer braces: each test puts its "commands" in front and closes the
// object. Two templates name CheatButtonDropdown, and the lookup takes the first, "button_again".
constexpr const char* Items = R"("items": [
        {"template": "button", "class": "CheatButton"}, {"template": "button_again", "class": "CheatButtonDropdown"},
        {"template": "dropdown", "class": "CheatButtonDropdown"}], "window": "window")";

TEST_F(MenuFixture, AnEmptyCommandListGivesAnEmptyWindowThatOpens)
{
    EXPECT_EQ(Build((std::string("{\"commands\": [], ") + Items + "}").c_str()), 0);
    ASSERT_NE(Manager.Window(), nullptr);
    EXPECT_FALSE(Manager.IsShown()); // the template is built visible; the menu starts hidden
    EXPECT_TRUE(Labels().empty());
    Events.InjectKeyPress(Engine::KeyCode::F12);
    Frame();
    EXPECT_TRUE(Manager.IsShown());
}

TEST_F(MenuFixture, ItemsComeInListOrderAndABadEntryStopsTheRestLeavingTheEarlierOnesWorking)
{
    // PickOne and PressMe are added, then NoSuchCheat stops the list. The second PressMe is valid
    // but never reached, so the result is 2 and not 3.
    EXPECT_EQ(Build((std::string(R"({"commands": ["PickOne", "PressMe", "NoSuchCheat", "PressMe"], )") +
                     Items + "}")
                        .c_str()),
              2);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Pick One", "Press Me"}));
    EXPECT_EQ(Manager.ItemCount(), 2u);
    Manager.Show();
    const auto& rows = Manager.Window()->Content()->Children();
    // The dropdown view was made from the first template naming its class.
    auto* dropdown = rows[0]->GetComponentInChildren<Engine::Dropdown>();
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"One", "Two"}));
    // The dropdown row is clicked first because its callback leaves the menu open. Clicking the
    // closing row first would hide the menu and defeat the check in between.
    rows[0]->GetComponent<CheatButtonDropdown>()->GetButton()->OnClick.Invoke();
    EXPECT_TRUE(Manager.IsShown());
    rows[1]->GetComponent<CheatButton>()->GetButton()->OnClick.Invoke();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Pick One", "Press Me"}));
    EXPECT_FALSE(Manager.IsShown()); // the closing command ran first, then the menu closed
}

TEST_F(MenuFixture, ACommandAskingForAViewWithoutATemplateStopsTheList)
{
    // PressMe finds its template and is added. PickOne asks for CheatButtonDropdown, which no item
    // names here, so building stops with a count of 1 and the last PressMe is not made.
    EXPECT_EQ(Build(R"({"commands": ["PressMe", "PickOne", "PressMe"],
                        "items": [{"template": "button", "class": "CheatButton"}], "window": "window"})"),
              1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Press Me"}));
}

TEST_F(MenuFixture, TheCloseButtonHidesTheWindow)
{
    Build((std::string("{\"commands\": [], ") + Items + "}").c_str());
    // The menu starts hidden, so it must be shown first, or the final check would pass without the
    // close button doing anything.
    Manager.Show();
    Manager.Window()->CloseButton()->OnClick.Invoke();
    EXPECT_FALSE(Manager.IsShown());
}

TEST_F(MenuFixture, WithoutAWindowTemplateNoMenuIsMadeAndNoInputOpensOne)
{
    EXPECT_EQ(Build(R"({"commands": ["PressMe"], "items": [], "window": ""})"), 0);
    EXPECT_FALSE(Manager.HasWindow());
    // The same key opens the menu in the empty-list test, so here the manager has to ignore it for
    // lack of a window.
    Events.InjectKeyPress(Engine::KeyCode::F12);
    Frame();
    EXPECT_FALSE(Manager.IsShown());
}

} // namespace
} // namespace CheatsTests
