/*
 * Drives a GameManager through its start-up and its quit against fakes, and compares the order of
 * what it asked for with a fixed list. One Recorder stands behind the services and the loading
 * screen, and three small recorders for the tutorial, map and rooms write into the same log, so a
 * single vector holds the whole order. The fixture owns a virtual clock and a scheduler. Nothing
 * moves until a test runs frames, so after Start a test calls RunFor and then reads the log and
 * the manager's state.
 */
#include "game/dungeon/GameManager.h"
#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"
#include "engine/storage/Prefs.h"
#include "game/dungeon/ILoadingScreen.h"
#include "game/dungeon/IMapManager.h"
#include "game/dungeon/IRoomsManager.h"
#include "game/dungeon/IStartUpServices.h"
#include "game/dungeon/ITutorialManager.h"
#include "game/foundation/PrefsNames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Cindervault;
using Dungeon::GameManager;
using Utils::PrefsNames;

// Every collaborator of the start-up in one object that writes down what it is asked, in order. The awaited
// steps each take a frame, so the order shows that each was awaited before the next began.
class Recorder final : public Dungeon::IStartUpServices, public Dungeon::ILoadingScreen
{
public:
    std::vector<std::string> Log;
    // The game time each step was asked at.
    std::map<std::string, double> At;
    bool IsRemoteReady = true;
    bool IsUpdate = false;
    bool IsUpdateNoticeClosed = false;
    std::string FailAt;
    // Set by the fixture's constructor. IsFirstOpen reads through it, so it must be set before a
    // manager is started.
    Engine::Prefs* Prefs = nullptr;

    // The step is taken by value because the coroutine goes on using it after the caller's
    // temporary string is gone. It is noted before the throw, so a failing step is still the last
    // entry in the log, and the error reaches whoever awaits the task.
    Engine::Task<void> Awaited(std::string step)
    {
        Note(step);
        if (step == FailAt)
            throw std::runtime_error("broken");
        co_await Engine::NextFrame();
    }
    // A step asked twice gets two log entries but one time, the later one.
    void Note(const std::string& step)
    {
        Log.push_back(step);
        At[step] = Engine::GameClock::Main().Time();
    }
    // The counterpart of Awaited for steps that return at once: it takes no frame, and the error
    // goes straight to the caller.
    void Called(std::string step)
    {
        Note(step);
        if (step == FailAt)
            throw std::runtime_error("broken");
    }

    Engine::Task<void> LoadStorages() override { return Awaited("tables"); }
    // A missing key counts as 0 and so as a first start. Storing 1 turns the same calls into
    // "profile saved" and "cards saved".
    bool IsFirstOpen() const override { return Prefs->GetInt(PrefsNames::FirstOpen, 0) == 0; }
    Engine::Task<void> InitializePlayerProfile(bool isFirstOpen) override
    {
        // The flag becomes part of the step's name, so the log also shows which value the manager
        // passed on.
        return Awaited(isFirstOpen ? "profile new" : "profile saved");
    }
    std::string PlayerLanguageId() const override { return "de_DE"; }
    Engine::Task<void> InitializePlayerCards(bool isFirstOpen) override
    {
        return Awaited(isFirstOpen ? "cards new" : "cards saved");
    }
    bool IsRemoteConfigInitialized() const override { return IsRemoteReady; }
    bool IsAppUpdateAvailable() const override { return IsUpdate; }
    Engine::Task<void> ProcessGameUpdates() override { return Awaited("migrations"); }
    void InitializePlayerAttributes() override { Called("attributes"); }
    void InitializePlayerPerks() override { Called("perks"); }
    void InitializeCombo() override { Called("combo"); }
    void InitializeCritMiss() override { Called("crit miss"); }
    void InitializeDialogueGlobalParameters() override { Called("dialogue parameters"); }
    Engine::Task<void> InitializeUi() override { return Awaited("ui"); }
    void InitializeAudio() override { Called("audio"); }
    void InitializeQuests() override { Called("quests"); }
    Engine::Task<void> CheckProgressCanBeKept() override { return Awaited("progress check"); }
    void FireLevelLoaded() override { Called("level loaded"); }
    void PlayBackgroundMusic() override { Called("music"); }
    void SavePlayer() override { Called("save profile"); }
    void SavePlayerCards() override { Called("save cards"); }

    void ShowLoadingScreen(bool isAnimated) override
    {
        Called(isAnimated ? "show animated" : "show at once");
    }
    Engine::Task<void> HideLoadingScreen(bool isAnimated) override
    {
        return Awaited(isAnimated ? "hide animated" : "hide at once");
    }
    // With PlayerLanguageId fixed at de_DE, the entry "loading text de_DE" proves that the
    // language was taken from the player's services.
    void SetupLoadingText(const std::string& languageId) override { Called("loading text " + languageId); }
    // Uses Note and not Awaited, so FailAt has no effect here. The task stays pending until a test
    // sets IsUpdateNoticeClosed, and the condition captures this, so the recorder must outlive the
    // wait.
    Engine::Task<void> ShowUpdateAvailablePopup() override
    {
        Note("update notice");
        co_await Engine::WaitUntil([this] { return IsUpdateNoticeClosed; });
    }
    Engine::Task<void> TryShowWelcomeBackWindow() override { return Awaited("welcome back"); }
    Engine::Task<void> TryShowPrivacyWindow() override { return Awaited("privacy"); }
    Engine::Task<void> TryStartLoadingQuotes() override { return Awaited("quotes"); }
    Engine::Task<void> ShowLevelName() override { return Awaited("level name"); }
};

// The tutorial, map and rooms managers share one name for their start, so each writes into the log apart.
class TutorialRecorder final : public Dungeon::ITutorialManager
{
public:
    explicit TutorialRecorder(Recorder& log) : _log(log) {}
    Engine::Task<void> Initialize() override { return _log.Awaited("tutorial"); }

private:
    Recorder& _log;
};

class MapRecorder final : public Dungeon::IMapManager
{
public:
    explicit MapRecorder(Recorder& log) : _log(log) {}
    void Initialize() override { _log.Called("map"); }

private:
    Recorder& _log;
};

class RoomsRecorder final : public Dungeon::IRoomsManager
{
public:
    explicit RoomsRecorder(Recorder& log) : _log(log) {}
    void Initialize() override { _log.Called("rooms"); }
    Engine::Task<void> LoadStoredRoom(int roomId) override
    {
        // The id is part of the entry: a stored room of 5 is logged as "room 5".
        return _log.Awaited("room " + std::to_string(roomId));
    }

private:
    Recorder& _log;
};

class GameManagerTest : public ::testing::Test
{
protected:
    // A power of two is exact in binary, so 64 frames add up to one second without rounding drift.
    static constexpr double Step = 1.0 / 64;

    // The body runs after the members are built, so Manager already exists here. That is fine as
    // long as it is not started before Fakes.Prefs is set.
    GameManagerTest()
    {
        Clock.SetVirtual(true, Step);
        Fakes.Prefs = &Prefs;
    }

    // The clock moves before the scheduler ticks, so tasks resumed in this frame see the new time.
    // The argument is 0 because the virtual step set in the constructor moves the time.
    void Frame()
    {
        Clock.Advance(0);
        Sched.Tick();
    }
    // The small tolerance keeps a rounding error from adding one more frame. RunFor(1) is 64
    // frames.
    void RunFor(double seconds)
    {
        const double end = Clock.Time() + seconds;
        while (Clock.Time() < end - 1e-9)
            Frame();
    }

    // The order of these members matters. Each is built from those above it and destroyed before
    // them, so the manager goes first, then the recorders, the scheduler, the clock and at last
    // the folder with the preferences file.
    TestSupport::TempDir Dir;
    Engine::Prefs Prefs{Dir.Path() / "prefs.sqlite"};
    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Sched{Clock};
    Engine::Scheduler::Scope SchedulerScope{Sched};
    Recorder Fakes;
    TutorialRecorder Tutorial{Fakes};
    MapRecorder Map{Fakes};
    RoomsRecorder Rooms{Fakes};
    GameManager Manager{{{}, Fakes, Fakes, Tutorial, Map, Rooms, Prefs}};
};

// Entries 2 and 4 hold a "?" that the order test overwrites by index, so a step added before them
// means changing those indexes too. The room and the hiding of the screen are appended by the
// test, as the room depends on the case.
const std::vector<std::string> StepsBeforeRoom = {"show at once",
                                                  "tables",
                                                  "profile ?",
                                                  "loading text de_DE",
                                                  "cards ?",
                                                  "migrations",
                                                  "attributes",
                                                  "perks",
                                                  "combo",
                                                  "crit miss",
                                                  "dialogue parameters",
                                                  "ui",
                                                  "tutorial",
                                                  "audio",
                                                  "map",
                                                  "rooms",
                                                  "quests",
                                                  "progress check",
                                                  "welcome back",
                                                  "privacy",
                                                  "quotes",
                                                  "level name",
                                                  "level loaded",
                                                  "music"};

// Runs the whole flow with empty preferences and with a stored start and room. Thirteen of the
// steps wait one frame each, so one second, 64 frames, leaves plenty of room.
TEST_F(GameManagerTest, StepsRunInOrderWithTheStoredStartAndRoom)
{
    struct Case
    {
        const char* name;
        std::map<std::string, int> prefs;
        const char* player;
        const char* room;
    };
    const Case cases[] = {
        {"first start", {}, "new", "room 0"},
        {"later start",
         {{PrefsNames::FirstOpen, 1}, {PrefsNames::CurrentDungeonLevel, 2}, {PrefsNames::CurrentRoomId, 5}},
         "saved",
         "room 5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Prefs.DeleteAll();
        // Starts at 1 so that the 0 expected at the end can come from nothing but the start-up.
        // The -1 default there tells a deleted key from a reset one.
        Prefs.SetInt(PrefsNames::ShopAdChestWatched, 1);
        for (const auto& [key, value] : c.prefs)
            Prefs.SetInt(key, value);
        Fakes.Log.clear();
        GameManager manager{{{}, Fakes, Fakes, Tutorial, Map, Rooms, Prefs}};
        manager.Start();
        RunFor(1);

        std::vector<std::string> expected = StepsBeforeRoom;
        expected[2] = std::string("profile ") + c.player;
        expected[4] = std::string("cards ") + c.player;
        expected.push_back(c.room);
        expected.push_back("hide animated");
        // Comparing the whole log catches a step that is missing, repeated or out of place.
        EXPECT_EQ(Fakes.Log, expected);
        EXPECT_TRUE(manager.IsStartUpComplete());
        EXPECT_EQ(Prefs.GetInt(PrefsNames::ShopAdChestWatched, -1), 0);
    }
}

TEST_F(GameManagerTest, RemoteConfigurationNeverReadyCostsFiveSecondsAndNoNotice)
{
    Fakes.IsRemoteReady = false;
    Manager.Start();
    RunFor(10);
    // The cards' step takes a frame; the wait begins when it is over.
    const double waited = Fakes.At["migrations"] - Fakes.At["cards new"] - Step;
    // The wait may not end early, and may run over by one frame at most, since time moves in
    // frames.
    EXPECT_GE(waited, GameManager::RemoteConfigWaitSeconds - 1e-9);
    EXPECT_LE(waited, GameManager::RemoteConfigWaitSeconds + Step + 1e-9);
    EXPECT_TRUE(Manager.IsStartUpComplete());
    EXPECT_EQ(std::count(Fakes.Log.begin(), Fakes.Log.end(), "update notice"), 0);
}

// Thirty seconds is far beyond the wait for the remote configuration, so the notice is shown to
// have no time limit of its own. As the last entry in the log, it also shows that no later step
// was asked for.
TEST_F(GameManagerTest, NewerVersionHoldsTheStartUntilTheNoticeCloses)
{
    Fakes.IsUpdate = true;
    Manager.Start();
    RunFor(30);
    EXPECT_EQ(Fakes.Log.back(), "update notice");
    EXPECT_FALSE(Manager.IsStartUpComplete());
    Fakes.IsUpdateNoticeClosed = true;
    RunFor(1);
    EXPECT_TRUE(Manager.IsStartUpComplete());
}

// Each round breaks one awaited step at a different point of the flow. The failing step must be
// the last entry, so "hide animated" was never asked for and the loading screen stays up. With no
// room stored, the last case is "room 0".
TEST_F(GameManagerTest, AFailingStepEndsTheFlowWithTheLoadingScreenUp)
{
    for (const char* step : {"tables", "migrations", "ui", "privacy", "room 0"})
    {
        SCOPED_TRACE(step);
        Fakes.Log.clear();
        Fakes.FailAt = step;
        GameManager manager{{{}, Fakes, Fakes, Tutorial, Map, Rooms, Prefs}};
        manager.Start();
        RunFor(1);
        EXPECT_EQ(Fakes.Log.back(), step);
        EXPECT_TRUE(manager.HasStartUpFailed());
        EXPECT_FALSE(manager.IsStartUpComplete());
        // The text of the thrown error must survive into Failure.
        EXPECT_NE(manager.Failure().find("broken"), std::string::npos);
    }
}

// Works on a manager that was never started, and both saves are plain calls, so no frame has to
// run.
TEST_F(GameManagerTest, QuittingAsksForTheProfileThenTheCards)
{
    Manager.OnApplicationQuit();
    EXPECT_EQ(Fakes.Log, (std::vector<std::string>{"save profile", "save cards"}));
}

} // namespace
