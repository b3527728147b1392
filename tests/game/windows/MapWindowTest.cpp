/*
 * Drives the map window and the mini-map over a small hand-made dungeon, and over the shipped
 * first level for pictures. The hero's position is never set on the map itself: Stand writes
 * level, room and passed rooms to the preferences, and the map picks them up when it is
 * initialized, shown or told of a level change. Tests therefore call Stand, then
 * Manager.Initialize, then open a window, and read the result back as cells, their colours and
 * their distance from the middle of the view.
 */
#include "support/WindowRig.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/dungeon/MapController.h"
#include "game/dungeon/MapManager.h"
#include "game/dungeon/MapRoomItemTemplate.h"
#include "game/dungeon/MapViewTemplate.h"
#include "game/dungeon/MiniMapController.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/windows/MapWindow.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace WindowTesting;
namespace UI = Cindervault::UI;
namespace Dungeon = Cindervault::Dungeon;
using Cindervault::Utils::PrefsNames;

// Level 1: 0 -Forward-> 1 -Right-> 2 (the boss) -Forward-> exit, each room leading back; level 2 is one room
// and its exit to the right.
constexpr const char* Levels = R"([
  {"level_id": 1, "room_id": 0, "room_type_info": "{\"room_type\":0}",
   "arrows": [{"arrow_type": 1, "arrow_room_id": 1}]},
  {"level_id": 1, "room_id": 1, "room_type_info": "{\"room_type\":2,\"card_type\":1}",
   "arrows": [{"arrow_type": 2, "arrow_room_id": 0}, {"arrow_type": 3, "arrow_room_id": 2}]},
  {"level_id": 1, "room_id": 2, "room_type_info": "{\"room_type\":2,\"card_type\":4,\"card_id\":[]}",
   "arrows": [{"arrow_type": 4, "arrow_room_id": 1}, {"arrow_type": 1, "arrow_room_id": -1}]},
  {"level_id": 2, "room_id": 0, "room_type_info": "{\"room_type\":0}",
   "arrows": [{"arrow_type": 3, "arrow_room_id": -1}]}
])";

class MapWindowTest : public ::testing::Test
{
protected:
    // The default arguments serve the plain tests, which use the small table above; the picture
    // tests pass true to keep the shipped rooms.
    explicit MapWindowTest(bool shipped = false, bool picture = false, const char* language = "en_US")
    {
        WindowRig::Options options;
        options.Language = language;
        if (!shipped)
            options.Tables["LevelRooms"] = Levels;
        options.ShippedTables = shipped;
        options.Picture = picture;
        // Handed to the rig, which supplies the application. It captures this, so the fixture must
        // outlive the rig.
        options.Setup = [this](Engine::Application& app)
        {
            Engine::Container& ioc = app.GetContainer();
            // Rooms is configured and bound before Manager is injected, so the container already
            // holds it when Manager looks for what it needs.
            Rooms.Configure();
            ioc.BindInstance(Rooms);
            Manager.Inject(ioc);
            ioc.BindInstance(Manager);
            // This command is static state shared by the whole process and is made from this rig's
            // container, which is why the destructor has to clear it.
            Cindervault::Utils::ObjectsPoolHelper::SetInstantiateCommand(
                Cindervault::Installers::SceneInjector::MakeInstantiateCommand(ioc));
            Prefs = &app.Preferences();
        };
        Rig = std::make_unique<WindowRig>(options);
    }
    ~MapWindowTest() override
    {
        // The rig goes first because its container refers to Rooms and Manager; Rooms is unloaded
        // only once nothing in the application can still use it.
        Rig.reset();
        Rooms.Unload();
        Cindervault::Utils::ObjectsPoolHelper::SetInstantiateCommand({});
    }

    // Only writes preferences and notifies nobody, so an open map does not follow by itself. The
    // passed list includes the room the hero stands in, as in room 1 with {0, 1}.
    void Stand(int level, int room, const std::vector<int>& passed)
    {
        Prefs->SetInt(PrefsNames::CurrentDungeonLevel, level);
        Prefs->SetInt(PrefsNames::CurrentRoomId, room);
        Cindervault::Utils::PlayerPrefsExtensions::SaveToPlayerPrefs(*Prefs, passed,
                                                                     PrefsNames::PassedRoomsList);
    }

    UI::MapWindow& Open() { return Rig->Show<UI::MapWindow>(WindowType::MapWindow); }

    static Dungeon::MapController& Map(UI::MapWindow& window) { return *window.GetParts().MapController; }
    // Returns null when no cell carries the id. HasRoomId is asked first because the grid also has
    // cells without a room.
    static Dungeon::MapRoomItem* Room(Dungeon::MapController& map, int roomId)
    {
        for (auto* cell : map.Cells())
            if (cell->HasRoomId() && cell->RoomId() == roomId)
                return cell;
        return nullptr;
    }
    // The distance on screen from the middle of the map's view to the cell's middle.
    static float OffCentre(Dungeon::MapController& map, const Dungeon::MapRoomItem& cell)
    {
        const Engine::Vec2 view = map.GetParts().Scroll->Viewport()->WorldPosition();
        const Engine::Vec2 at = cell.Transform().WorldPosition();
        return std::hypot(at.X - view.X, at.Y - view.Y);
    }
    // Invisibility is tested before colour, as the underlay says nothing useful about a hidden
    // cell. Any colour other than the two named ones reads as unexplored.
    static std::string State(const Dungeon::MapRoomItem& cell)
    {
        if (cell.IsInvisible())
            return "invisible";
        const Engine::Color color = cell.GetParts().Underlay->GetColor();
        return color == Dungeon::MapRoomItemTemplate::CurrentColor  ? "current"
               : color == Dungeon::MapRoomItemTemplate::PassedColor ? "passed"
                                                                    : "unexplored";
    }

    // Rooms and Manager are bound by reference and are declared ahead of Rig, so they exist before
    // it is built.
    Cindervault::Storages::LevelRoomsConfigStorage Rooms;
    Dungeon::MapManager Manager;
    // Points into the application owned by Rig; it is set by the setup callback and is valid only
    // while that rig lives.
    Engine::Prefs* Prefs = nullptr;
    std::unique_ptr<WindowRig> Rig;
};

TEST_F(MapWindowTest, AShowBeforeTheGridIsBuiltWaitsForItAndOpensOnTheCurrentRoom)
{
    Stand(1, 1, {0, 1});
    Manager.Initialize();
    // Its own instance, switched off and never started: the show brings it up and waits for the build.
    auto& window = Rig->Build<UI::MapWindow>(WindowType::MapWindow);
    ASSERT_FALSE(window.IsInitialized());
    // Start launches the show without waiting for it. The flag must still be false here, which
    // proves that the show really waits; RunFor then gives it the time to finish.
    auto done = Rig->Start(window.Show(nullptr));
    ASSERT_FALSE(*done);
    Rig->RunFor(1);
    ASSERT_TRUE(*done);
    EXPECT_TRUE(window.IsInitialized());
    EXPECT_TRUE(window.IsShown());
    auto& map = Map(window);
    ASSERT_NE(Room(map, 1), nullptr);
    EXPECT_EQ(State(*Room(map, 1)), "current");
    EXPECT_EQ(State(*Room(map, 0)), "passed");
    // Room 2 has not been entered but is linked to room 1, where the hero stands, so it is visible
    // as unexplored.
    EXPECT_EQ(State(*Room(map, 2)), "unexplored");
    // Half a unit of slack absorbs rounding in the layout.
    EXPECT_LT(OffCentre(map, *Room(map, 1)), 0.5f);
}

TEST_F(MapWindowTest, EveryShowScrollsToTheCurrentRoomAtOnceAndBackCloses)
{
    Stand(1, 0, {0});
    Manager.Initialize();
    auto& window = Open();
    ASSERT_TRUE(window.IsShown());
    auto& map = Map(window);
    EXPECT_EQ(map.GetCurrentRoomItem(), Room(map, 0));
    EXPECT_LT(OffCentre(map, *Room(map, 0)), 0.5f);
    // From room 0 only room 1 is one step away; room 2 is two steps off and stays hidden.
    EXPECT_EQ(State(*Room(map, 2)), "invisible");

    // Dragged about, closed, then the hero walks on two rooms.
    map.GetParts().Scroll->Content()->SetAnchoredPosition({300, -400});
    WindowRig::Tap(window.GetParts().BackButton.Get());
    Rig->RunFor(1);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(Rig->Manager().ActiveWindow(), nullptr);
    Stand(1, 2, {0, 1, 2});

    // The returned reference is dropped: the checks below go on using map from the first show, so
    // they rely on the same window being opened again.
    Open();
    EXPECT_EQ(State(*Room(map, 2)), "current");
    EXPECT_EQ(State(*Room(map, 1)), "passed");
    EXPECT_LT(OffCentre(map, *Room(map, 2)), 0.5f) << "in place by the end of the show, not glided to";
}

TEST_F(MapWindowTest, ALevelChangeBuildsTheGridOfTheNewLevel)
{
    Stand(1, 0, {0});
    Manager.Initialize();
    auto& window = Open();
    auto& map = Map(window);
    // The cells fill the whole rectangle around the rooms and exits. Going forward, right and
    // forward again spans 2 columns and 3 rows, hence 6; level 2 has one room with its exit beside
    // it, hence 2.
    EXPECT_EQ(map.Cells().size(), 6u);
    WindowRig::Tap(window.GetParts().BackButton.Get());
    Rig->RunFor(1);

    // Written before the signal is fired, so that handlers already find level 2 in the
    // preferences.
    Stand(2, 0, {0});
    Rig->Bus.Fire(Cindervault::GameEvents::LevelChangedSignal(1, 2));
    // No frame runs between the signal and this check: the grid must be rebuilt inside Fire, even
    // with the window closed.
    EXPECT_EQ(map.Cells().size(), 2u);
    Open();
    EXPECT_EQ(State(*Room(map, 0)), "current");
}

TEST_F(MapWindowTest, ATapOnTheMiniMapOpensTheMapUnlessItIsLocked)
{
    Stand(1, 0, {0});
    Manager.Initialize();
    Engine::GameObject& screen = Rig->App->GetScene().CreateObject("RoomScreen");
    screen.AddComponent<Engine::Canvas>();
    auto mini = Dungeon::MapViewTemplate::BuildMiniMap(screen, &Rig->App->Catalog());
    // Injection comes before Initialize, so the controller has its dependencies when it starts.
    Cindervault::Installers::SceneInjector::InjectTree(Rig->Ioc(), screen);
    mini.Controller->Initialize();
    Rig->Frames(2);

    // The lock is checked on the button itself; the tap follows only after unlocking.
    mini.Controller->SetInteractable(false);
    EXPECT_FALSE(mini.MapButton->IsInteractable());
    mini.Controller->SetInteractable(true);
    WindowRig::Tap(mini.MapButton);
    Rig->RunFor(1);
    auto* window = dynamic_cast<UI::MapWindow*>(Rig->Window(WindowType::MapWindow));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(Rig->Manager().ActiveWindow(), window);
}

// The shipped first level part-walked, drawn: the window over the room, and the mini-map alone.
class MapWindowPictureTest : public MapWindowTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // GetParam is static in GoogleTest, so it can be used here although the parameter base class
    // is constructed after MapWindowTest.
    MapWindowPictureTest() : MapWindowTest(true, true, GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Languages, MapWindowPictureTest, ::testing::Values("en_US", "ja_JP"));

TEST_P(MapWindowPictureTest, TheFirstLevelHalfWalked)
{
    // Rooms 0, 1 and 4 are behind the hero, who stands in 6. The ids belong to the shipped level,
    // so changing its layout can break this test.
    Stand(1, 6, {0, 1, 4, 6});
    Manager.Initialize();
    auto& window = Open();
    Rig->RunFor(0.5);
    auto& map = Map(window);
    EXPECT_EQ(State(*Room(map, 6)), "current");
    EXPECT_EQ(State(*Room(map, 8)), "unexplored") << "the merchant leads back to 6";
    EXPECT_TRUE(Room(map, 8)->GetParts().IconMerchant->Object().ActiveSelf());
    EXPECT_TRUE(Rig->Picture(std::string("map_window_") + GetParam()));

    // The map is closed first so that the second picture holds the mini-map alone.
    WindowRig::Tap(window.GetParts().BackButton.Get());
    Rig->RunFor(1);
    Engine::GameObject& screen = Rig->App->GetScene().CreateObject("RoomScreen");
    screen.AddComponent<Engine::Canvas>();
    auto mini = Dungeon::MapViewTemplate::BuildMiniMap(screen, &Rig->App->Catalog());
    Cindervault::Installers::SceneInjector::InjectTree(Rig->Ioc(), screen);
    mini.Controller->Initialize();
    // Fired after Initialize, so that the controller is already set up when the signal arrives.
    Rig->Bus.Fire(Cindervault::GameEvents::RoomStartedLoadingSignal());
    Rig->RunFor(0.5);
    EXPECT_EQ(State(*Room(*mini.Controller, 6)), "current");
    EXPECT_TRUE(Rig->Picture(std::string("mini_map_") + GetParam()));
}

} // namespace
