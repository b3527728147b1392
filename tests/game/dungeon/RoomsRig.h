/*
 * Builds the stage for the room tests: small level tables written as JSON, fakes for the tutorial,
 * mini map, hide button and loading screen, and a fixture that wires a real rooms manager and
 * window manager together. The fixture's constructor prepares the tables, declares the signals,
 * builds the screen, binds what is injected and only then injects. From there Start puts a level
 * into the preferences and enters a room. Signals and loading screen steps land in one shared Log,
 * so a test can check their order across both.
 */
#pragma once

#include "game/data/DataTestSupport.h"
#include "game/ui/TestElements.h"
#include "game/ui/UiTestSupport.h"
#include "support/TestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/monsters/ITutorialProgress.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/dungeon/ILoadingScreen.h"
#include "game/dungeon/IMiniMap.h"
#include "game/dungeon/ITopPanelHideButton.h"
#include "game/dungeon/PanelOpenButtonsController.h"
#include "game/dungeon/RoomArrowController.h"
#include "game/dungeon/RoomScreenTemplate.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTemplates.h"

#include <memory>
#include <string>
#include <vector>

namespace RoomsTests
{

using namespace Cindervault;
using GlobalEnums::DirectionType;
using GlobalEnums::PanelType;
using GlobalEnums::WindowType;
namespace Events = GameEvents;

// A window that keeps the record it was shown with.
class RecordingWindow : public UI::UIWindow
{
public:
    Engine::Task<void> Show(UI::UIWindowArgsPtr args) override
    {
        // The pointer is copied before the next line moves it into the base class; the other way
        // round the record would be empty.
        LastArgs = args;
        co_await UI::UIWindow::Show(std::move(args));
    }
    // Null until the first show, and kept after the window is hidden, so a test can still read it
    // then.
    UI::UIWindowArgsPtr LastArgs;
};

struct FakeTutorial final : GameLogic::ITutorialProgress
{
    bool IsAnyTutorialInProgress() const override { return IsRunning; }
    bool IsRunning = false;
};

struct FakeMiniMap final : Dungeon::IMiniMap
{
    void Initialize() override { ++Initialized; }
    void SetMapButtonInteractable(bool isInteractable) override { IsMapButtonInteractable = isInteractable; }
    int Initialized = 0;
    // Starts as true, so a test that finds it false knows the manager locked the map.
    bool IsMapButtonInteractable = true;
};

struct FakeHideButton final : Dungeon::ITopPanelHideButton
{
    void SetPanelHideButtonVisible(bool isVisible) override { IsVisible = isVisible; }
    bool IsVisible = false;
};

// The loading screen as the move to the next level uses it: each step logged, the hide taking half a second.
class FakeLoadingScreen final : public Dungeon::ILoadingScreen
{
public:
    explicit FakeLoadingScreen(std::vector<std::string>& log) : _log(log) {}
    void ShowLoadingScreen(bool) override { _log.push_back("loading shown"); }
    Engine::Task<void> HideLoadingScreen(bool) override
    {
        // The entry is written after the wait, not before. A move that went on without awaiting
        // the hide would therefore log its "changed" ahead of "loading hidden".
        co_await Engine::Delay(0.5);
        _log.push_back("loading hidden");
    }
    void SetupLoadingText(const std::string&) override {}
    Engine::Task<void> ShowUpdateAvailablePopup() override { co_return; }
    Engine::Task<void> TryShowWelcomeBackWindow() override { co_return; }
    Engine::Task<void> TryShowPrivacyWindow() override { co_return; }
    Engine::Task<void> TryStartLoadingQuotes() override
    {
        _log.push_back("quotes");
        co_return;
    }
    Engine::Task<void> ShowLevelName() override
    {
        _log.push_back("level name");
        co_return;
    }

private:
    // A reference to the fixture's Log, so these steps fall in line with the recorded signals. The
    // log has to outlive this object.
    std::vector<std::string>& _log;
};

inline std::string Arrows(std::initializer_list<std::pair<DirectionType, int>> arrows)
{
    // The text begins with the bracket alone, so a size above 1 means an entry has been written
    // and a comma is due. {{Left, 0}} gives one object with the number of Left as arrow_type and 0
    // as arrow_room_id.
    std::string text = "[";
    for (const auto& [direction, room] : arrows)
        text += std::string(text.size() > 1 ? "," : "") + R"({"arrow_type":)" +
                std::to_string(static_cast<int>(direction)) + R"(,"arrow_room_id":)" + std::to_string(room) +
                "}";
    return text + "]";
}

inline std::string Room(int level, int room, const std::string& typeInfo, const std::string& arrows)
{
    // The type info passes through TextHeld, while the arrows are put in as plain JSON and so have
    // to be a complete array, as Arrows returns it.
    return R"({"level_id":)" + std::to_string(level) + R"(,"room_id":)" + std::to_string(room) +
           R"(,"room_type_info":)" + DataTestSupport::TextHeld(typeInfo) +
           R"(,"room_back_key":"","card_back_key":"","arrows":)" + arrows + "}";
}

inline std::string Plain()
{
    return R"({"room_type":0})";
}
inline std::string Card(int cardType, int chainId = 1, int level = 1, int dropId = 7)
{
    // Every list has a single option with chance 1, so the draw has one possible outcome. Card(2)
    // asks for card type 2, chain 1, level 1 and drop 7, whatever the seed.
    return R"({"room_type":2,"card_type":)" + std::to_string(cardType) + R"(,"card_id":[{"value":)" +
           std::to_string(chainId) + R"(,"chance":1}],"card_level":[{"value":)" + std::to_string(level) +
           R"(,"chance":1}],"drop_id":[)" + std::to_string(dropId) + R"(],"room_pass_dialogue_id":-1})";
}

// Levels of the tests: 1 holds every room kind and the way out to 2, which has no rooms; 3 is the boss
// warning's 0, 3, 5 and 7; 4 leads out to 5, which has its entrance.
inline std::string LevelTable()
{
    using D = DirectionType;
    // An arrow to -1 is a way out to the next level. Tests rely on the exact links: room 9 of
    // level 1 has nothing but a way Up, and rooms 3 and 5 of level 3 both lead Forward to 7. Check
    // the expected arrows in the tests before changing a row.
    const std::vector<std::string> rows = {
        Room(1, 0, Plain(), Arrows({{D::Forward, 3}, {D::Left, 4}, {D::Right, 5}})),
        Room(1, 3, Card(1), Arrows({{D::Back, 0}, {D::Forward, 7}, {D::ForwardRight, -1}})),
        Room(1, 4, Card(2), Arrows({{D::Right, 0}})),
        Room(1, 5, R"({"room_type":3,"altar_type":2,"small_image":"altar_small_health"})",
             Arrows({{D::Left, 0}})),
        Room(1, 11, R"({"room_type":3,"altar_type":1,"small_image":"altar_small_health"})",
             Arrows({{D::Left, 0}})),
        Room(1, 6, R"({"room_type":4,"small_image":"campfire_small","desc_override":"campfire_desc"})",
             Arrows({{D::Back, 0}})),
        Room(1, 8, Card(3), Arrows({{D::Back, 0}})),
        Room(1, 9, Card(2), Arrows({{D::Up, 0}})),
        Room(1, 7, Card(4), Arrows({{D::Back, 3}, {D::Forward, -1}})),
        Room(3, 0, Plain(), Arrows({{D::Forward, 3}})),
        Room(3, 3, Card(1), Arrows({{D::Forward, 7}, {D::Back, 0}})),
        Room(3, 5, Card(1), Arrows({{D::Forward, 7}, {D::Back, 3}})),
        Room(3, 7, Card(4), Arrows({{D::Back, 5}})),
        Room(4, 0, Plain(), Arrows({{D::Forward, -1}})),
        Room(5, 0, Plain(), Arrows({{D::Forward, 1}})),
    };
    std::string table = "[";
    for (const auto& row : rows)
        table += (table.size() > 1 ? "," : "") + row;
    return table + "]";
}

// The room screen over a real window manager with test panels and recording windows, the tables above, a
// bare table zone (no card pool: card rooms prepare nothing) and every event in order with its time.
class RoomsFixture : public UiTests::UiFixture
{
protected:
    RoomsFixture()
    {
        // A fixed seed makes the random draws, such as the arrows' pauses, repeat from run to run.
        Engine::Random::Seed(7);
        Configs.Set("LevelRooms", LevelTable());
        // The text tables are present but empty: preparing the localization works, and tests
        // compare keys instead of translated texts.
        for (const char* texts : {"Localization", "Localization_CardsArmor", "Localization_CardsMonsters",
                                  "Localization_CardsOther", "Localization_CardsWeapons"})
            Configs.Set(texts, "[]");
        for (auto* storage : {static_cast<Storages::ConfigStorage*>(&Configs.LevelRooms),
                              static_cast<Storages::ConfigStorage*>(&Configs.Localization)})
        {
            // The first call fetches the preparing function and the second runs it. The result
            // either carries an exception or is ready to be applied to the storage.
            auto prepared = storage->Preparer()();
            if (prepared.Error)
                try
                {
                    std::rethrow_exception(prepared.Error);
                }
                catch (const std::exception& error)
                {
                    // A non-fatal failure, because the fatal assertions of GoogleTest return from
                    // the function and cannot be used in a constructor. Rethrowing is the way to
                    // get at the message inside the exception pointer.
                    ADD_FAILURE() << error.what();
                }
            else
                prepared.Apply();
        }
        // Done before the managers are created and injected, so the signals exist, and are being
        // recorded, by the time those can subscribe or fire.
        DeclareAndRecord();
        Engine::GameObject& uiRoot = Scene.CreateObject("UiRoot");
        uiRoot.AddComponent<Engine::Canvas>();
        Engine::GameObject& table = uiRoot.CreateChild("Table");
        table.Transform().Stretch();
        Engine::GameObject& layer = uiRoot.CreateChild("UIManager");
        layer.Transform().Stretch();
        Ui = &layer.AddComponent<UI::UIManager>();
        Ui->SetBlocker(&UI::UiTemplates::BuildBlocker(layer));
        Ui->Inject(Container);
        // Panels and windows are built from the catalog, so a test that opens one of another type
        // has to add it to these two lists.
        for (PanelType panel :
             {PanelType::BottomCardsPanel, PanelType::BattleCardsPanel, PanelType::TopPlayerPanel})
            UiTests::RegisterPanel(Catalog, panel);
        for (WindowType window : {WindowType::InfoPopup, WindowType::AltarWindow, WindowType::CampfireWindow,
                                  WindowType::DialogueWindow, WindowType::PileCardsWindow})
            RegisterWindow(window);

        Screen = Dungeon::RoomScreenTemplate::Build(table, nullptr, Layout);
        Rooms = &table.AddComponent<Dungeon::RoomsManager>(Screen.Rooms, Values());
        // The bindings come before the Inject calls below, which resolve from this container. The
        // fakes are bound under their interface types, as that is what gets asked for.
        Container.BindInstance(Preferences);
        Container.BindInstance(*Ui);
        Container.BindInstance(Configs.LevelRooms);
        Container.BindInstance(Configs.Localization);
        Container.BindInstance<GameLogic::ITutorialProgress>(Tutorial);
        Container.BindInstance<Dungeon::ITopPanelHideButton>(HideButton);
        Rooms->Inject(Container);
        Screen.Rooms.PanelOpenButtons->Inject(Container);
        for (auto& [direction, arrow] : Screen.Rooms.Arrows)
            arrow->Inject(Container);
        // The loading screen and the mini map are handed over by setters and not through the
        // container. Both are members of this fixture, passed by address.
        Rooms->SetLoadingScreen(&Loading);
        Rooms->SetMiniMap(&MiniMap);
        Frame();
    }

    static Dungeon::RoomsSceneValues Values()
    {
        using GlobalEnums::RoomCardType;
        Dungeon::RoomsSceneValues values;
        // These lists decide how the manager treats the kinds of rooms. The tests for the
        // characters room, which opens no panel, and for the central button of a passed monster
        // room depend on them.
        values.NoPanelCardTypes = {RoomCardType::RandomNpc, RoomCardType::Boss};
        values.AlwaysHandledRoomTypes = {GlobalEnums::RoomType::Altar, GlobalEnums::RoomType::Campfire};
        values.AlwaysHandledRoomCardTypes = {RoomCardType::RandomNpc};
        values.ShowCentralButtonRoomCardTypes = {RoomCardType::RandomMonster};
        return values;
    }

    void RegisterWindow(WindowType type)
    {
        Catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
            UiTests::WindowKey(type),
            [type](Engine::GameObject& parent) -> Engine::GameObject&
            {
                Engine::GameObject& root = parent.CreateChild(GlobalEnums::ToString(type));
                root.AddComponent<RecordingWindow>().WindowType = type;
                return root;
            });
    }

    void DeclareAndRecord()
    {
        // The subscribers below take their own copy of this lambda through [=], since they are
        // called long after this function has returned. A capture by reference would dangle.
        auto record = [this](std::string what) { Log.push_back(what); };
        Bus.DeclareSignal<Events::WindowShowSignal>();
        Bus.DeclareSignal<Events::WindowHideSignal>();
        Bus.DeclareSignal<Events::PanelShowSignal>();
        Bus.DeclareSignal<Events::PanelHideSignal>();
        Bus.DeclareSignal<Events::HidePanelButtonPressedSignal>().OptionalSubscriber();
        Bus.DeclareSignal<Events::RoomStartedLoadingSignal>();
        Bus.DeclareSignal<Events::RoomLoadedSignal>();
        Bus.DeclareSignal<Events::RoomPassedSignal>();
        Bus.DeclareSignal<Events::RoomChangedSignal>();
        Bus.DeclareSignal<Events::LevelChangedSignal>();
        // Windows and panels share the "show" prefix and differ by name, as in "show AltarWindow",
        // so one log gives the order between the two kinds.
        Bus.Subscribe<Events::WindowShowSignal>([=](const Events::WindowShowSignal& s)
                                                { record("show " + GlobalEnums::ToString(s.WindowType)); });
        Bus.Subscribe<Events::PanelShowSignal>([=](const Events::PanelShowSignal& s)
                                               { record("show " + GlobalEnums::ToString(s.PanelType)); });
        // Hides get a subscriber that does nothing, which keeps them out of the log. The expected
        // lists in the tests name shows alone for that reason.
        Bus.Subscribe<Events::WindowHideSignal>([](const Events::WindowHideSignal&) {});
        Bus.Subscribe<Events::PanelHideSignal>([](const Events::PanelHideSignal&) {});
        Bus.Subscribe<Events::RoomStartedLoadingSignal>([=] { record("loading room"); });
        Bus.Subscribe<Events::RoomLoadedSignal>([=](const Events::RoomLoadedSignal& s)
                                                { record("loaded " + std::to_string(s.RoomId)); });
        Bus.Subscribe<Events::RoomPassedSignal>([=](const Events::RoomPassedSignal& s)
                                                { record("passed " + std::to_string(s.RoomId)); });
        Bus.Subscribe<Events::RoomChangedSignal>([=](const Events::RoomChangedSignal& s)
                                                 { record("changed " + std::to_string(s.RoomId)); });
        Bus.Subscribe<Events::LevelChangedSignal>(
            [=](const Events::LevelChangedSignal& s)
            { record("level " + std::to_string(s.PreviousLevel) + "->" + std::to_string(s.NextLevel)); });
    }

    // The level and the passed rooms as stored; then the start-up's two steps, and the room settles.
    void Start(int level, std::vector<int> passed = {}, int roomId = 0)
    {
        // Level and list are stored before Initialize so that the manager starts from them. An
        // empty list is written too and replaces whatever an earlier Start in the same test left
        // behind.
        Preferences.SetInt(Utils::PrefsNames::CurrentDungeonLevel, level);
        Utils::PlayerPrefsExtensions::SaveToPlayerPrefs(Preferences, passed,
                                                        Utils::PrefsNames::PassedRoomsList);
        Rooms->Initialize();
        // Qualified because this Start hides the base fixture's function of the same name, which
        // runs a task and returns its done flag. The tests have to write it in full for the same
        // reason.
        auto done = UiFixture::Start(Rooms->LoadStoredRoom(roomId));
        RunFor(2);
        // A fatal assertion in a helper leaves just the helper: the test is marked as failed but
        // goes on with its next line.
        ASSERT_TRUE(*done);
    }

    std::vector<int> Passed() const
    {
        // Reads the stored list and not the manager's state, so a passed room that was not saved
        // does not count.
        return Utils::PlayerPrefsExtensions::LoadIntListPlayerPrefs(Preferences,
                                                                    Utils::PrefsNames::PassedRoomsList);
    }
    Dungeon::RoomArrowController& Arrow(DirectionType direction)
    {
        return *Screen.Rooms.Arrows.at(direction);
    }
    std::vector<DirectionType> ShownArrows() const
    {
        std::vector<DirectionType> shown;
        // The result follows the order of the arrows' container, not that of the tables, so tests
        // compare it without regard to order.
        for (const auto& [direction, arrow] : Screen.Rooms.Arrows)
            if (arrow->Object().ActiveSelf())
                shown.push_back(direction);
        return shown;
    }
    RecordingWindow* Window(WindowType type) const
    {
        for (const auto& window : Ui->WindowsPool())
            if (window->WindowType == type)
                return dynamic_cast<RecordingWindow*>(window.Get());
        // Null as long as no window of the type is in the pool. Callers that go on to LastArgs
        // first have to make sure that the window was shown.
        return nullptr;
    }
    // Window may return null, so the check has to come first.
    bool Shown(WindowType type) const { return Window(type) && Window(type)->IsShown(); }
    bool Shown(PanelType type) const { return Ui->IsPanelActive(type); }
    // Compares whole entries: "loaded 1" does not count "loaded 11".
    int Count(const std::string& entry) const { return static_cast<int>(std::ranges::count(Log, entry)); }

    DataTestSupport::FakeConfigs Configs;
    TestSupport::TempDir Dir;
    // Opened inside Dir, so Dir has to be declared first. Members are destroyed in reverse order,
    // which also closes the store before its directory object goes.
    Engine::Prefs Preferences{Dir.Path() / "prefs.sqlite"};
    FakeTutorial Tutorial;
    FakeMiniMap MiniMap;
    FakeHideButton HideButton;
    std::vector<std::string> Log;
    // Takes a reference to Log, so it stays below it.
    FakeLoadingScreen Loading{Log};
    Dungeon::RoomScreenLayout Layout;
    Dungeon::RoomScreenTemplate::Screen Screen;
    // Neither pointer owns anything: both refer to components added to scene objects in the
    // constructor.
    UI::UIManager* Ui = nullptr;
    Dungeon::RoomsManager* Rooms = nullptr;
};

} // namespace RoomsTests
