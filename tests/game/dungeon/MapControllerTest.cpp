/*
 * Checks what the dungeon map and mini-map draw, by building their view trees over a small room
 * table and reading back which parts are active and in which colour. The fixture puts the table,
 * stored preferences and MapManager into a container; the manager turns room arrows into
 * coordinates, and a controller then fills a grid of MapRoomItem cells from them. Progress is
 * driven through the stored level, current room and passed list, followed by a signal or a direct
 * refresh. The manager's map has to be filled before a controller is initialised. View reduces a
 * cell to a CellView, so one comparison covers the whole cell.
 */
#include "game/dungeon/MapController.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataTestSupport.h"
#include "game/dungeon/MapManager.h"
#include "game/dungeon/MapRoomItemTemplate.h"
#include "game/dungeon/MapViewTemplate.h"
#include "game/dungeon/MiniMapController.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/ui/UiTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using namespace Cindervault;
using Dungeon::MapRoomItem;
using Dungeon::MapRoomItemTemplate;
using GlobalEnums::DirectionType;
using Utils::PrefsNames;

// Level 1: 0 -Forward-> 1 -Right-> 2 -Forward-> exit; every room leads back the way it was entered.
// Room 2 holds the boss. Level 2: 0 -Right-> 1 (a campfire) -Right-> exit.
constexpr const char* Levels = R"([
  {"level_id": 1, "room_id": 0, "room_type_info": "{\"room_type\":0}",
   "arrows": [{"arrow_type": 1, "arrow_room_id": 1}]},
  {"level_id": 1, "room_id": 1, "room_type_info": "{\"room_type\":2,\"card_type\":1}",
   "arrows": [{"arrow_type": 2, "arrow_room_id": 0}, {"arrow_type": 3, "arrow_room_id": 2}]},
  {"level_id": 1, "room_id": 2, "room_type_info": "{\"room_type\":2,\"card_type\":4,\"card_id\":[]}",
   "arrows": [{"arrow_type": 4, "arrow_room_id": 1}, {"arrow_type": 1, "arrow_room_id": -1}]},
  {"level_id": 2, "room_id": 0, "room_type_info": "{\"room_type\":0}",
   "arrows": [{"arrow_type": 3, "arrow_room_id": 1}]},
  {"level_id": 2, "room_id": 1, "room_type_info": "{\"room_type\":4,\"small_image\":\"campfire\"}",
   "arrows": [{"arrow_type": 4, "arrow_room_id": 0}, {"arrow_type": 3, "arrow_room_id": -1}]}
])";

// What a player sees of a cell: its state, its icon, its arrows and its openings (in the enum's order).
struct CellView
{
    // Either "invisible", "current", "passed", "unexplored" or "other"; the last means the
    // underlay has none of the three known colours, and no expected view here uses it.
    std::string State;
    std::string Icon;
    std::vector<DirectionType> Arrows;
    std::vector<DirectionType> Masks;
    friend bool operator==(const CellView&, const CellView&) = default;
};

// GoogleTest uses this operator to print both cells in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& out, const CellView& view)
{
    out << view.State << " icon=" << view.Icon << " arrows=";
    for (auto d : view.Arrows)
        out << GlobalEnums::ToString(d) << ",";
    out << " masks=";
    for (auto d : view.Masks)
        out << GlobalEnums::ToString(d) << ",";
    return out;
}

// std::map walks its keys in order, so the result is sorted by enum value and expected lists have
// to be written that way: Back before Right, Right before Left. Null entries are skipped.
std::vector<DirectionType> Shown(const std::map<DirectionType, Engine::Ref<Engine::GameObject>>& objects)
{
    std::vector<DirectionType> shown;
    for (const auto& [direction, object] : objects)
        if (object && object->ActiveSelf())
            shown.push_back(direction);
    return shown;
}

// Icons, arrows and masks are read even for an invisible cell, so comparing with Invisible also
// proves that none of them was left switched on.
CellView View(const MapRoomItem& cell)
{
    const auto& parts = cell.GetParts();
    CellView view;
    // Invisibility is tested first, so the underlay's colour has no say in the state of a hidden
    // cell.
    if (cell.IsInvisible())
        view.State = "invisible";
    else
    {
        const Engine::Color color = parts.Underlay->GetColor();
        view.State = color == MapRoomItemTemplate::CurrentColor      ? "current"
                     : color == MapRoomItemTemplate::PassedColor     ? "passed"
                     : color == MapRoomItemTemplate::UnexploredColor ? "unexplored"
                                                                     : "other";
    }
    const std::pair<const char*, Engine::Ref<Engine::Image>> icons[] = {{"merchant", parts.IconMerchant},
                                                                        {"boss", parts.IconBoss},
                                                                        {"exit", parts.IconExit},
                                                                        {"camp", parts.IconCamp},
                                                                        {"altar", parts.IconAltar}};
    // Names are joined without a separator, so two icons lit at once give a string such as
    // "bossexit" and fail the comparison.
    for (const auto& [name, icon] : icons)
        if (icon->Object().ActiveSelf())
            view.Icon += name;
    view.Arrows = Shown(parts.Arrows);
    view.Masks = Shown(parts.Masks);
    return view;
}

const CellView Invisible{"invisible", "", {}, {}};

// Wires up what the view tests share and leaves the player in room 0 of level 1, with that room
// passed. Manager is injected but not initialised, so a test can choose whether the model or the
// mini-map starts first.
class MapViewTest : public UiTests::UiFixture
{
protected:
    MapViewTest()
    {
        Configs.Set("LevelRooms", Levels);
        auto prepared = Configs.LevelRooms.Preparer()();
        // EXPECT rather than ASSERT, because the ASSERT macros return from the enclosing function,
        // which a constructor does not allow.
        EXPECT_FALSE(prepared.Error);
        prepared.Apply();
        Bus.DeclareSignal<GameEvents::LevelChangedSignal>();
        Bus.DeclareSignal<GameEvents::RoomStartedLoadingSignal>();
        // Preferences and the room table are bound ahead of Manager.Inject, which takes its
        // dependencies from this container.
        Container.BindInstance(Preferences);
        Container.BindInstance(Configs.LevelRooms);
        Container.BindInstance(Manager);
        Manager.Inject(Container);
        // The command is held by ObjectsPoolHelper, not by the fixture, yet it is made from this
        // fixture's Container. The destructor swaps in an empty one so that a later test cannot
        // create objects through a container that is gone.
        Utils::ObjectsPoolHelper::SetInstantiateCommand(
            Installers::SceneInjector::MakeInstantiateCommand(Container));
        Root.AddComponent<Engine::Canvas>();
        EnterLevel(1);
    }
    ~MapViewTest() override { Utils::ObjectsPoolHelper::SetInstantiateCommand({}); }

    // As the rooms manager leaves a level's first room: stored, and passed on entry.
    void EnterLevel(int level)
    {
        // No signal is fired here; a test that wants existing views to follow fires
        // LevelChangedSignal itself afterwards.
        Preferences.SetInt(PrefsNames::CurrentDungeonLevel, level);
        Preferences.SetInt(PrefsNames::CurrentRoomId, 0);
        Passed({0});
    }
    void Passed(const std::vector<int>& rooms)
    {
        Utils::PlayerPrefsExtensions::SaveToPlayerPrefs(Preferences, rooms, PrefsNames::PassedRoomsList);
    }
    void Enter(int room)
    {
        // The signal carries no room number, so the room is stored first for listeners to read.
        // The passed list is not touched: it keeps room 0 from EnterLevel.
        Preferences.SetInt(PrefsNames::CurrentRoomId, room);
        Bus.Fire(GameEvents::RoomStartedLoadingSignal());
    }

    // Builds the view under Root, injects the tree and runs a frame, but leaves Initialize to the
    // test. With miniMap set, C must be the mini-map controller's type or a base of it, because
    // dynamic_cast gives null for anything else and the result is dereferenced. The full grid uses
    // cells of 150 with gaps of 40, a step of 190.
    template <typename C> C& Build(bool miniMap)
    {
        C* controller = nullptr;
        if (miniMap)
            controller = dynamic_cast<C*>(Dungeon::MapViewTemplate::BuildMiniMap(Root, &Catalog).Controller);
        else
            controller =
                &Dungeon::MapViewTemplate::BuildGrid<C>(Root, &Catalog, {900, 1300}, {150, 40}, true);
        Installers::SceneInjector::InjectTree(Container, Root);
        Frame();
        return *controller;
    }

    // Lets a test read up-to-date world positions without running a frame.
    void Layout()
    {
        for (Engine::Canvas* canvas : Engine::Canvas::RootCanvases(Scene))
            canvas->UpdateLayout();
    }

    static MapRoomItem& At(Dungeon::MapController& map, float x, float y)
    {
        // Exact float comparison works because coordinates are whole grid steps. A missing cell is
        // recorded as a failure and the first cell is returned so the test can go on, which needs
        // a map with at least one cell.
        for (MapRoomItem* cell : map.Cells())
            if (cell->Coordinates() == Engine::Vec2{x, y})
                return *cell;
        ADD_FAILURE() << "no cell at " << x << "," << y;
        return *map.Cells().front();
    }
    // How far the cell's middle lies from the middle of the map's view, on screen.
    static Engine::Vec2 OffCentre(Dungeon::MapController& map, MapRoomItem& cell)
    {
        const Engine::Vec2 view = map.GetParts().Scroll->Viewport()->WorldPosition();
        const Engine::Vec2 at = cell.Transform().WorldPosition();
        // Y grows down the screen, so a positive Y means the cell lies below the middle of the
        // view.
        return {at.X - view.X, at.Y - view.Y};
    }

    // Declaration order matters: Preferences opens its file inside Dir, so Dir comes first.
    // Destruction runs in reverse, so Manager goes before the preferences and configs it was
    // injected with.
    DataTestSupport::FakeConfigs Configs;
    TestSupport::TempDir Dir;
    Engine::Prefs Preferences{Dir.Path() / "prefs.sqlite"};
    Dungeon::MapManager Manager;
    Engine::GameObject& Root = Scene.CreateObject("Root");
};

// Level 1 puts its rooms at (0,0), (0,1) and (1,1) and the exit at (1,2), which spans two columns
// and three rows. The grid therefore has six cells, including (1,0) and (0,2), where no room lies.
TEST_F(MapViewTest, TheGridHasACellForEveryPlaceRowByRowFromTheLowestAndForwardIsUpTheScreen)
{
    Manager.Initialize();
    auto& map = Build<Dungeon::MapController>(false);
    map.Initialize();
    std::vector<Engine::Vec2> places;
    for (const MapRoomItem* cell : map.Cells())
        places.push_back(cell->Coordinates());
    EXPECT_EQ(places, (std::vector<Engine::Vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
    Layout();
    const Engine::Vec2 entrance = At(map, 0, 0).Transform().WorldPosition();
    const Engine::Vec2 forward = At(map, 0, 1).Transform().WorldPosition();
    const Engine::Vec2 right = At(map, 1, 0).Transform().WorldPosition();
    EXPECT_FLOAT_EQ(forward.X, entrance.X);
    // The step is 150 + 40 = 190, subtracted because up the screen means a smaller Y.
    EXPECT_FLOAT_EQ(forward.Y, entrance.Y - 190) << "one cell and one gap up";
    EXPECT_FLOAT_EQ(right.X, entrance.X + 190);
    EXPECT_FLOAT_EQ(right.Y, entrance.Y);
}

TEST_F(MapViewTest, TheMapOfANewLevelShowsTheEntranceCurrentTheExitAndTheRoomsLeadingBack)
{
    Manager.Initialize();
    auto& map = Build<Dungeon::MapController>(false);
    map.Initialize();
    // Built alone, only rooms leading to a passed room and the exit are shown: the entrance leads nowhere
    // passed yet.
    EXPECT_EQ(View(At(map, 0, 0)), Invisible);
    EXPECT_EQ(View(At(map, 0, 1)),
              (CellView{"unexplored", "", {}, {DirectionType::Back, DirectionType::Right}}));
    EXPECT_EQ(View(At(map, 1, 2)), (CellView{"unexplored", "exit", {}, {}}));

    // The refresh takes in the stored current room, which turns the entrance from invisible to
    // current. Room 1 is visible both before and after because its Back arrow leads to passed room
    // 0; it shows openings but no arrows, as it is not the current room.
    map.RefreshAllItems();
    // With 0 the scroll lands at once: the offset is checked below without a frame in between.
    map.ScrollToItem(map.GetCurrentRoomItem(), 0);
    EXPECT_EQ(map.GetCurrentRoomItem(), &At(map, 0, 0));
    EXPECT_EQ(View(At(map, 0, 0)),
              (CellView{"current", "", {DirectionType::Forward}, {DirectionType::Forward}}));
    EXPECT_EQ(View(At(map, 0, 1)),
              (CellView{"unexplored", "", {}, {DirectionType::Back, DirectionType::Right}}));
    EXPECT_EQ(View(At(map, 1, 1)), Invisible) << "the boss room leads to no passed room";
    EXPECT_EQ(View(At(map, 1, 2)), (CellView{"unexplored", "exit", {}, {}}));
    // No room is placed at (1,0) or (0,2), so these cells stay hidden whatever the progress.
    EXPECT_EQ(View(At(map, 1, 0)), Invisible);
    EXPECT_EQ(View(At(map, 0, 2)), Invisible);
    const Engine::Vec2 off = OffCentre(map, At(map, 0, 0));
    EXPECT_NEAR(off.X, 0, 0.01);
    EXPECT_NEAR(off.Y, 0, 0.01);
}

TEST_F(MapViewTest, EnteringTheNextRoomOnTheMiniMapPassesTheOldOneAndShowsTheNeighboursLeadingBack)
{
    Manager.Initialize();
    auto& mini = Build<Dungeon::MiniMapController>(true);
    mini.Initialize();
    Enter(0);
    EXPECT_EQ(View(At(mini, 0, 0)),
              (CellView{"current", "", {DirectionType::Forward}, {DirectionType::Forward}}));
    EXPECT_EQ(View(At(mini, 0, 1)),
              (CellView{"unexplored", "", {}, {DirectionType::Back, DirectionType::Right}}));
    EXPECT_EQ(View(At(mini, 1, 1)), Invisible);

    // Room 0 loses its arrow but keeps its opening. The boss room appears now because its Left
    // arrow leads to room 1, which has just become current.
    Enter(1);
    EXPECT_EQ(View(At(mini, 0, 0)), (CellView{"passed", "", {}, {DirectionType::Forward}}));
    EXPECT_EQ(View(At(mini, 0, 1)), (CellView{"current",
                                              "",
                                              {DirectionType::Back, DirectionType::Right},
                                              {DirectionType::Back, DirectionType::Right}}));
    EXPECT_EQ(View(At(mini, 1, 1)),
              (CellView{"unexplored", "boss", {}, {DirectionType::Forward, DirectionType::Left}}));
    EXPECT_EQ(View(At(mini, 1, 2)), (CellView{"unexplored", "exit", {}, {}}));

    // The view glides to the room entered.
    RunFor(0.2);
    const Engine::Vec2 off = OffCentre(mini, At(mini, 0, 1));
    EXPECT_NEAR(off.X, 0, 0.01);
    EXPECT_NEAR(off.Y, 0, 0.01);
}

TEST_F(MapViewTest, ALevelChangeRedrawsTheNewLevelEvenWhenTheMiniMapHeardOfItFirst)
{
    // The mini-map subscribes when it is made, before the model's start-up step.
    auto& mini = Build<Dungeon::MiniMapController>(true);
    Manager.Initialize();
    mini.Initialize();
    Enter(0);
    // Two columns by three rows. Asserting the old size first means the three cells found later
    // can only come from a redraw.
    ASSERT_EQ(mini.Cells().size(), 6u);

    // Level 2 is stored before the signal goes out, so a handler that reads the stored level finds
    // the new one.
    EnterLevel(2);
    Bus.Fire(GameEvents::LevelChangedSignal(1, 2));
    std::vector<Engine::Vec2> places;
    for (const MapRoomItem* cell : mini.Cells())
        places.push_back(cell->Coordinates());
    EXPECT_EQ(places, (std::vector<Engine::Vec2>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(View(At(mini, 1, 0)),
              (CellView{"unexplored", "camp", {}, {DirectionType::Right, DirectionType::Left}}));
    EXPECT_EQ(View(At(mini, 2, 0)), (CellView{"unexplored", "exit", {}, {}}));
    // Level 2 has rooms 0 and 1 and the exit, so a cell with room 2 would be left over from level
    // 1. HasRoomId is checked before RoomId is read.
    for (MapRoomItem* cell : mini.Cells())
        EXPECT_FALSE(cell->HasRoomId() && cell->RoomId() == 2) << "no cell keeps a room of the old level";
}

TEST_F(MapViewTest, RoomIconsFollowTheRoomKind)
{
    // Info is JSON held as a string inside the outer JSON, hence the escaped quotes; the raw
    // literals keep the backslashes for the parser. An empty Icon means the room is shown without
    // one.
    struct Case
    {
        const char* Info;
        const char* Icon;
    };
    const Case cases[] = {
        {R"({\"room_type\":2,\"card_type\":4,\"card_id\":[]})", "boss"},
        {R"({\"room_type\":2,\"card_type\":3,\"card_id\":[]})", "merchant"},
        {R"({\"room_type\":4,\"small_image\":\"campfire\"})", "camp"},
        {R"({\"room_type\":3,\"altar_type\":2,\"small_image\":\"altar\"})", "altar"},
        {R"({\"room_type\":2,\"card_type\":1})", ""},
        {R"({\"room_type\":2,\"card_type\":2,\"card_groups\":[]})", ""},
    };
    for (const Case& c : cases)
    {
        // Room 1 lies at (0,1), and its Back arrow leads to passed room 0. That makes the cell
        // visible after Initialize alone, so its icon can be checked without a refresh.
        Configs.Set(
            "LevelRooms",
            std::string(R"([{"level_id": 1, "room_id": 0, "arrows": [{"arrow_type": 1, "arrow_room_id": 1}]},
              {"level_id": 1, "room_id": 1, "room_type_info": ")") +
                c.Info + R"(", "arrows": [{"arrow_type": 2, "arrow_room_id": 0}]}])");
        auto prepared = Configs.LevelRooms.Preparer()();
        ASSERT_FALSE(prepared.Error) << c.Info;
        prepared.Apply();
        // Rebuilds the model straight from the table just applied, without going through
        // Initialize for each case.
        Manager.SetupMapData();
        Engine::GameObject& holder = Root.CreateChild("Holder");
        auto& map = Dungeon::MapViewTemplate::BuildGrid<Dungeon::MapController>(holder, &Catalog, {600, 600},
                                                                                {150, 40}, true);
        Installers::SceneInjector::InjectTree(Container, holder);
        map.Initialize();
        EXPECT_EQ(View(At(map, 0, 1)).Icon, c.Icon) << c.Info;
        // Each case gets its own holder, destroyed before the next one so that old cells do not
        // mix with new ones.
        Scene.Destroy(holder);
        Frame();
    }
}

// Drives a single cell directly, with its own scene and no controller, model or container.
TEST(MapRoomItemTest, AnInvisibleCellShowsNothingAndTheBossKeepsItsColours)
{
    Engine::Scene scene;
    Engine::GameObject& root = scene.CreateObject("Root");
    Engine::GameObject& cellObject = MapRoomItemTemplate::Build(nullptr, {150, 40})(root);
    auto& cell = *cellObject.GetComponent<MapRoomItem>();
    cell.Setup({2, 3});
    cell.SetRoomId(5);
    EXPECT_TRUE(cell.HasRoomId());
    cell.Setup({2, 3});
    EXPECT_FALSE(cell.HasRoomId()) << "a cell set up again has no room until told";

    cell.SetCamp();
    // Up is requested but does not appear in the result below: a direction without an arrow object
    // is passed over.
    cell.SetupArrows({DirectionType::Forward, DirectionType::Up});
    cell.SetupMasks({DirectionType::BackLeft});
    cell.SetPassed();
    EXPECT_EQ(View(cell), (CellView{"passed", "camp", {DirectionType::Forward}, {DirectionType::BackLeft}}));
    EXPECT_EQ(cell.GetParts().IconCamp->GetColor(), MapRoomItemTemplate::PassedColor);
    cell.SetInvisible();
    EXPECT_EQ(View(cell), Invisible);
    // View does not look at whether the underlay is active, so this needs its own check.
    EXPECT_FALSE(cell.GetParts().Underlay->Object().ActiveSelf());

    // Showing the cell again brings back only what is set now: the camp icon, arrow and opening
    // from before stay off.
    cell.SetBoss();
    cell.SetCurrent();
    EXPECT_EQ(View(cell), (CellView{"current", "boss", {}, {}}));
    // The camp icon took the colour of the passed state above, while the boss icon is still plain
    // white after a state is set.
    EXPECT_EQ(cell.GetParts().IconBoss->GetColor(), Engine::Color::White());
    cell.SetupArrows({DirectionType::Right});
    cell.HideArrows();
    EXPECT_TRUE(View(cell).Arrows.empty());
    scene.Clear();
}

} // namespace
