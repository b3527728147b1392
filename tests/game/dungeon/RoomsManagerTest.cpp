/*
 * Plays the dungeon's room screen from the outside: the tests press arrows and panel buttons or
 * start the manager's tasks, step a simulated clock, then read the result. A case usually starts
 * with Start, which stores a level and its passed rooms and enters one room, and often clears Log
 * so that the entries left belong to the step under test. Results are read from that event log,
 * the stored preferences, and the state of arrows, panels and windows. The handler cases sample
 * the log frame by frame to time when a room's content opens. The last two tests need no screen
 * and check the card draw alone.
 */
#include "RoomsRig.h"

#include "engine/async/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/dungeon/RoomArrowAnimation.h"
#include "game/dungeon/RoomTypeHandler.h"
#include "game/ui/args/AltarWindowArgs.h"
#include "game/ui/args/CampfireWindowArgs.h"
#include "game/ui/args/PileCardsWindowArgs.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"

#include <gmock/gmock.h>

#include <cmath>

namespace RoomsTests
{
namespace
{

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using D = DirectionType;

class RoomsManagerTest : public RoomsFixture
{
protected:
    // A tap on an arrow, as the player gives it, and the move's fades.
    void Go(D direction, double seconds = 3)
    {
        // The press goes through the arrow's own button, so a tap the manager ignores shows up as
        // an unchanged log. The move runs on over later frames, hence the wait before a test looks
        // at the outcome.
        Arrow(direction).Button()->Press();
        RunFor(seconds);
    }
};

struct BossWarningCase
{
    // Becomes the last part of the test's name through the generator below, so it has to be unique
    // and made of letters, digits or underscores.
    const char* Name;
    // The order counts: the last entry is also the room the test starts in, so the list may not be
    // empty. {3, 5} starts in room 5 and {3} in room 3, and in level 3 both lead Forward to 7.
    std::vector<int> Passed;
    bool IsTutorialRunning;
    bool Warns;
};

class BossWarning : public RoomsManagerTest, public ::testing::WithParamInterface<BossWarningCase>
{
};

TEST_P(BossWarning, WarnsOnceBeforeTheLastRoomWhileOtherRoomsAreLeft)
{
    const BossWarningCase& param = GetParam();
    Tutorial.IsRunning = param.IsTutorialRunning;
    // In a passed room with a way to the boss's.
    const int from = param.Passed.back();
    // Starting in a passed room means its content does not run, so the arrows are already up for
    // the tap.
    Start(3, param.Passed, from);
    ASSERT_EQ(Rooms->CurrentRoom()->room_id, from);
    Log.clear();

    Go(D::Forward);
    // Level 3 holds rooms 0, 3, 5 and 7. With {3, 5} passed room 0 is left, and with {3} rooms 0
    // and 5 are, so the tap warns. With {0, 3, 5} only room 7 remains and there is nothing to warn
    // about; a running tutorial silences the warning even though rooms are left.
    if (param.Warns)
    {
        EXPECT_TRUE(Shown(WindowType::InfoPopup));
        EXPECT_EQ(Rooms->CurrentRoom()->room_id, from) << "the move is cancelled";
        EXPECT_TRUE(Rooms->IsArrowsVisible()) << "and the arrows stay";
        EXPECT_EQ(Count("changed 7"), 0);
        // The popup has to be gone before the second tap. The hide is started without being
        // awaited, and the second of frames after it lets it finish.
        Engine::Forget(Ui->HideAllWindows());
        RunFor(1);
        Go(D::Forward);
    }
    else
        EXPECT_EQ(Window(WindowType::InfoPopup), nullptr);
    EXPECT_EQ(Rooms->CurrentRoom()->room_id, 7) << "the second tap goes";
    // One change in both branches: the second tap's after a warning, the first tap's without one.
    // Two would mean the cancelled move had gone on as well.
    EXPECT_EQ(Count("changed 7"), 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, BossWarning,
                         ::testing::Values(BossWarningCase{"ThreeAndFivePassed", {3, 5}, false, true},
                                           BossWarningCase{"ThreePassed", {3}, false, true},
                                           BossWarningCase{"EverythingElsePassed", {0, 3, 5}, false, false},
                                           BossWarningCase{"DuringATutorial", {3}, true, false}),
                         [](const ::testing::TestParamInfo<BossWarningCase>& info)
                         { return std::string(info.param.Name); });

TEST_F(RoomsManagerTest, TheEntranceIsPassedOnEntryAndOffersItsArrowsHighlightedWhereNotPassed)
{
    Start(1, {3});
    // Room 3 comes from the stored list and the entrance is appended behind it, so the order shows
    // that entering adds to the list instead of replacing it.
    EXPECT_THAT(Passed(), ElementsAre(3, 0));
    EXPECT_THAT(ShownArrows(), UnorderedElementsAre(D::Forward, D::Left, D::Right));
    EXPECT_FALSE(Arrow(D::Forward).IsHighlighted()) << "room 3 is passed";
    // In level 1 the entrance leads Forward to 3, Left to 4 and Right to 5. Room 4 is not in the
    // passed list, so its arrow stays highlighted.
    EXPECT_TRUE(Arrow(D::Left).IsHighlighted());
    EXPECT_TRUE(Rooms->IsArrowsVisible());
    EXPECT_TRUE(Screen.Rooms.ArrowsCanvasGroup->Interactable());
    EXPECT_FLOAT_EQ(Screen.Rooms.BackgroundDark->GetColor().A, 0) << "the room faded in";
    EXPECT_FALSE(Screen.Rooms.BackgroundDark->RaycastTarget());
    EXPECT_EQ(MiniMap.Initialized, 1);
    // Start does not clear the log, so this is the whole start-up: the entrance is passed before
    // it reports itself loaded. There is no "changed 0", since loading the stored room is not a
    // move.
    EXPECT_THAT(Log, ElementsAre("loading room", "passed 0", "loaded 0"));
}

TEST_F(RoomsManagerTest, APassedMonsterRoomRunsNothingAndOffersTheCentralButtonWhichRunsItAgain)
{
    Start(1, {0, 3}, 3);
    EXPECT_FALSE(Shown(PanelType::BattleCardsPanel)) << "no content";
    // Room 3 leads Back to 0, Forward to 7 and ForwardRight to -1, the target the tables use for
    // the way out of the level. Room 0 is passed, so Back is shown without a highlight.
    EXPECT_THAT(ShownArrows(), UnorderedElementsAre(D::Back, D::Forward, D::ForwardRight));
    EXPECT_FALSE(Arrow(D::Back).IsHighlighted());
    EXPECT_TRUE(Arrow(D::Forward).IsHighlighted());
    EXPECT_TRUE(Arrow(D::ForwardRight).IsHighlighted()) << "the exit is always highlighted";
    Engine::Button* central = Screen.Rooms.CentralActionButton;
    ASSERT_TRUE(central->Object().ActiveSelf());

    Log.clear();
    central->Press();
    RunFor(2);
    EXPECT_FALSE(central->Object().ActiveSelf());
    EXPECT_FALSE(Rooms->IsArrowsVisible());
    EXPECT_TRUE(Shown(PanelType::BattleCardsPanel));
    // The content runs again in place: the panels open and the room reports itself loaded, but
    // there is no "loading room" because the hero never left, and no second "passed 3".
    EXPECT_THAT(Log, ElementsAre("show BattleCardsPanel", "show TopPlayerPanel", "loaded 3"));
}

TEST_F(RoomsManagerTest, ShowingTheArrowsAgainWhileTheyShowChangesNothing)
{
    // Room 3 is entered unpassed here, so its content is pending and the arrows are still hidden
    // when the first request comes.
    Start(1, {}, 3);
    Log.clear();
    auto first = UiFixture::Start(Rooms->ShowArrows(true, false));
    auto second = UiFixture::Start(Rooms->ShowArrows(true, false));
    // Read before a single frame has run, so the second request cannot have waited for the first
    // one's fade.
    EXPECT_TRUE(*second) << "the second request ends at once";
    RunFor(1);
    EXPECT_TRUE(*first);
    // The first flag marks the current room as passed. Two overlapping requests with it set still
    // leave one entry.
    EXPECT_THAT(Log, ElementsAre("passed 3"));
    auto third = UiFixture::Start(Rooms->ShowArrows(false, false));
    EXPECT_TRUE(*third);
}

TEST_F(RoomsManagerTest, ASecondTapOnAnArrowWhileTheHeroWalksOnStartsNoSecondMove)
{
    // The arrows fade out over the move, and the panel buttons' hide gives the arrows their touches back
    // before the fade ends: a second tap then loaded the room again, and the first room card stayed
    // behind, set up for a battle nobody fought, striking the hero at every turn's end afterwards.
    Start(1);
    // Read before the tap, because an arrow that is hidden gives up its target and reports -1.
    // From the entrance, Left leads to room 4.
    const int left = Arrow(D::Left).RoomIdIndex();
    Log.clear();
    Arrow(D::Left).Button()->Press();
    // Tapped again all through the move, as an impatient finger does.
    for (int tap = 0; tap < 40; ++tap)
    {
        RunFor(0.05);
        Arrow(D::Left).Button()->Press();
        Arrow(D::Forward).Button()->Press();
    }
    RunFor(3);
    // Counts changes to whatever room, as a stray move could end in room 3 as well as in room 4.
    const auto changes =
        std::ranges::count_if(Log, [](const std::string& entry) { return entry.starts_with("changed"); });
    EXPECT_EQ(changes, 1) << ::testing::PrintToString(Log);
    EXPECT_EQ(Count("loaded " + std::to_string(left)), 1);
    ASSERT_NE(Rooms->CurrentRoom(), nullptr);
    EXPECT_EQ(Rooms->CurrentRoom()->room_id, left);
}

TEST_F(RoomsManagerTest, TheWaysBackOnlyWithNoPassedTargetShowNoArrowButTheButtons)
{
    Start(1, {}, 3);
    ASSERT_FALSE(Rooms->IsArrowsVisible());
    // The second flag asks for the ways back only, and just those to passed rooms. Room 3's way
    // back leads to 0, which is not in the empty list, so no arrow qualifies. The first flag is
    // off, so room 3 is not marked as passed either.
    auto done = UiFixture::Start(Rooms->ShowArrows(false, true));
    RunFor(1);
    ASSERT_TRUE(*done);
    EXPECT_THAT(ShownArrows(), IsEmpty());
    EXPECT_THAT(Passed(), IsEmpty()) << "running away passes nothing";
    // The group still fades in without an arrow in it, and the panel buttons come back with it, so
    // the hero can open the panels.
    EXPECT_FLOAT_EQ(Screen.Rooms.ArrowsCanvasGroup->Alpha(), 1);
    EXPECT_TRUE(Screen.Rooms.PanelOpenButtons->Object().ActiveSelf());
    EXPECT_TRUE(Screen.Rooms.PanelOpenButtons->GetParts().CanvasGroup->Interactable());
}

TEST_F(RoomsManagerTest, TheExitStoresTheNextLevelAndItsEntranceBehindTheLoadingScreen)
{
    Start(4);
    Log.clear();
    // A second longer than the usual wait, as the move also sits through the loading screen, whose
    // hide alone takes 0.5 s here.
    Go(D::Forward, 4);
    EXPECT_EQ(Preferences.GetInt(Utils::PrefsNames::CurrentDungeonLevel, 0), 5);
    // The default of -5 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Preferences.GetInt(Utils::PrefsNames::CurrentRoomId, -5), 0);
    EXPECT_THAT(Passed(), ElementsAre(0)) << "the list starts again, with the new entrance";
    // The order is the point: the new level is announced first, its entrance is loaded while the
    // loading screen is up, and "changed 0" comes after the screen has finished hiding.
    EXPECT_THAT(Log, ElementsAre("level 4->5", "loading shown", "quotes", "level name", "loading room",
                                 "passed 0", "loaded 0", "loading hidden", "changed 0"));
    EXPECT_EQ(Rooms->CurrentDungeonLevel(), 5);
}

TEST_F(RoomsManagerTest, ALevelWithoutRoomsEndsTheMoveAfterItsSignalWithTheRoomDark)
{
    Start(1, {0, 3}, 3);
    Log.clear();
    Engine::LogCapture capture;
    Go(D::ForwardRight);
    // No "loading shown" follows, so the move stops before the loading screen is raised. The new
    // level has been stored by then all the same.
    EXPECT_THAT(Log, ElementsAre("level 1->2"));
    EXPECT_EQ(Preferences.GetInt(Utils::PrefsNames::CurrentDungeonLevel, 0), 2);
    // The default "x" shows that an empty list was really written: a key not stored would give "x"
    // back.
    EXPECT_EQ(Preferences.GetString(Utils::PrefsNames::PassedRoomsList, "x"), "");
    EXPECT_FLOAT_EQ(Screen.Rooms.BackgroundDark->GetColor().A, 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Level 2 has no rooms"));
}

TEST_F(RoomsManagerTest, ARoomTheLevelLacksIsNeitherStoredNorEnteredAndTheStartFallsBackToTheEntrance)
{
    Start(1);
    Log.clear();
    Engine::LogCapture capture;
    // Level 1 has no room 42. The three calls cover the three ways in: a plain load, a move, and
    // the start from a stored id. The first two leave the hero where he is, the last enters room 0
    // instead.
    auto loaded = UiFixture::Start(Rooms->LoadRoom(42));
    RunFor(1);
    ASSERT_TRUE(*loaded);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Current room is null!"));
    EXPECT_EQ(Preferences.GetInt(Utils::PrefsNames::CurrentRoomId, -5), 0);
    EXPECT_THAT(Log, IsEmpty());

    auto changed = UiFixture::Start(Rooms->ChangeRoom(42));
    RunFor(2);
    EXPECT_THAT(Log, IsEmpty()) << "no signal for a room that is not there";
    EXPECT_TRUE(Rooms->IsArrowsVisible()) << "the hero stays with the ways out";

    auto stored = UiFixture::Start(Rooms->LoadStoredRoom(42));
    RunFor(2);
    EXPECT_EQ(Rooms->CurrentRoom()->room_id, 0);
}

TEST_F(RoomsManagerTest, ADirectionWithoutAnArrowIsAnErrorNamingTheLevelAndRoom)
{
    Start(1, {0});
    Engine::LogCapture capture;
    // Room 9 has a single way, Up, a direction the screen has no arrow for. The arrows of the
    // entrance are hidden first because a request to show them ends at once while they are
    // visible, and the error would not be reached.
    Rooms->ForceSetCurrentLevel(1, 9);
    auto hidden = UiFixture::Start(Rooms->HideArrows(false));
    RunFor(1);
    auto shown = UiFixture::Start(Rooms->ShowArrows(false, false));
    RunFor(1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Level 1, room 9: no arrow for the direction Up"));
}

TEST_F(RoomsManagerTest, ArrowsBobIndependentlyAndStopAtRest)
{
    // With room 3 passed, Left and Right are the highlighted arrows, and those are the two watched
    // here.
    Start(1, {3});
    Dungeon::RoomArrowAnimation* left = Arrow(D::Left).Animation();
    Dungeon::RoomArrowAnimation* right = Arrow(D::Right).Animation();
    ASSERT_TRUE(left->IsAnimating());
    ASSERT_TRUE(right->IsAnimating());
    // The distance from rest is taken without its sign, so two arrows moving in opposite
    // directions in step still count as equal.
    auto offset = [](Dungeon::RoomArrowAnimation* animation)
    { return std::abs(animation->Transform().AnchoredPosition().X - animation->StartPosition().X); };
    bool differed = false;
    for (int frame = 0; frame < 40 && !differed; ++frame)
    {
        Frame();
        differed = std::abs(offset(left) - offset(right)) > 1;
    }
    EXPECT_TRUE(differed) << "each arrow draws its own pause";

    auto hidden = UiFixture::Start(Rooms->HideArrows(false));
    RunFor(0.5);
    EXPECT_FALSE(left->IsAnimating());
    // Compared exactly: a stopped arrow is put back on its start position, not left wherever the
    // bob had taken it. Otherwise it would reappear off its place.
    EXPECT_EQ(left->Transform().AnchoredPosition().X, left->StartPosition().X);
    EXPECT_FALSE(Arrow(D::Left).Object().ActiveSelf());
    EXPECT_EQ(Arrow(D::Left).RoomIdIndex(), -1);
}

TEST_F(RoomsManagerTest, TheTopPanelButtonLocksTheArrowsAndTheMapUntilItsHideButton)
{
    Start(1);
    auto& buttons = *Screen.Rooms.PanelOpenButtons;
    buttons.GetParts().TopPanelButton->Press();
    RunFor(1);
    EXPECT_TRUE(Shown(PanelType::TopPlayerPanel));
    EXPECT_TRUE(HideButton.IsVisible);
    EXPECT_FALSE(Screen.Rooms.ArrowsCanvasGroup->Interactable());
    EXPECT_FALSE(MiniMap.IsMapButtonInteractable);
    EXPECT_TRUE(Arrow(D::Left).Animation()->IsPaused());

    // The signal is fired directly in place of the real hide button. The checks follow without a
    // frame between, so the unlocking has to happen within the call.
    Bus.Fire(Events::HidePanelButtonPressedSignal(PanelType::TopPlayerPanel));
    EXPECT_TRUE(Screen.Rooms.ArrowsCanvasGroup->Interactable());
    EXPECT_TRUE(MiniMap.IsMapButtonInteractable);
    EXPECT_FALSE(Arrow(D::Left).Animation()->IsPaused());
}

TEST_F(RoomsManagerTest, TheBottomPanelButtonLocksTheArrowsButNotTheMap)
{
    Start(1);
    auto& buttons = *Screen.Rooms.PanelOpenButtons;
    buttons.GetParts().BottomPanelButton->Press();
    RunFor(1);
    EXPECT_TRUE(Shown(PanelType::BottomCardsPanel));
    EXPECT_FALSE(Screen.Rooms.ArrowsCanvasGroup->Interactable());
    EXPECT_TRUE(MiniMap.IsMapButtonInteractable);
    // The unlocking depends on the panel named in the signal. ComboPanel is not the one that set
    // the lock, so the arrows stay locked until the BottomCardsPanel signal arrives.
    Bus.Fire(Events::HidePanelButtonPressedSignal(PanelType::ComboPanel));
    EXPECT_FALSE(Screen.Rooms.ArrowsCanvasGroup->Interactable()) << "another panel's button changes nothing";
    Bus.Fire(Events::HidePanelButtonPressedSignal(PanelType::BottomCardsPanel));
    EXPECT_TRUE(Screen.Rooms.ArrowsCanvasGroup->Interactable());
}

TEST_F(RoomsManagerTest, TheCollectionOfAHeroWithoutCardsShowsAnEmptyPile)
{
    Start(1);
    Screen.Rooms.PanelOpenButtons->GetParts().CollectionButton->Press();
    RunFor(1);
    ASSERT_TRUE(Shown(WindowType::PileCardsWindow));
    const auto* args =
        dynamic_cast<const UI::PileCardsWindowArgs*>(Window(WindowType::PileCardsWindow)->LastArgs.get());
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->TitleKey, "label_collection_title");
    EXPECT_EQ(args->InfoLabelKey, "label_collection_tip");
    EXPECT_THAT(args->CardsId(), IsEmpty());
}

// The room handler, entered through the rooms as the hero walks in.
class RoomTypeHandlerTest : public RoomsManagerTest
{
protected:
    // Times since entering of the first show of each element.
    double Enter(int roomId, std::initializer_list<std::pair<const char*, double*>> watch)
    {
        Start(1, {0});
        Log.clear();
        const double start = Clock.Time();
        Rooms->ForceSetCurrentLevel(1, 0);
        // The move is started by room id and not by a tap, because no arrow in level 1 leads to
        // rooms 6, 8 or 11.
        auto done = UiFixture::Start(Rooms->ChangeRoom(roomId));
        for (int frame = 0; frame < 64 * 4; ++frame)
        {
            Frame();
            // Callers set each time to -1 beforehand. The first frame with a matching entry fills
            // it and later ones leave it alone, so a value still below zero means the element was
            // not shown during the run.
            for (auto [entry, at] : watch)
                if (*at < 0 && Count(entry) > 0)
                    *at = Clock.Time() - start;
        }
        return start;
    }
};

TEST_F(RoomTypeHandlerTest, AChestRoomOpensTheBottomPanelAfterTheDelay)
{
    double bottom = -1, top = -1;
    Enter(4, {{"show BottomCardsPanel", &bottom}, {"show TopPlayerPanel", &top}});
    // The move fades out for 0.5 s; the card room waits its 0.5 s more.
    EXPECT_NEAR(bottom, 1.0, 0.1);
    EXPECT_NEAR(top, 1.0, 0.1);
    EXPECT_FALSE(Shown(PanelType::BattleCardsPanel));
    EXPECT_THAT(Passed(), ElementsAre(0)) << "a room is passed once its content is done, not on entry";
}

TEST_F(RoomTypeHandlerTest, ACharactersRoomOpensNoPanel)
{
    double any = -1;
    Enter(8, {{"show TopPlayerPanel", &any}});
    // Still -1, so the top panel stayed closed. The room nevertheless reports itself loaded, which
    // shows that its content did run.
    EXPECT_LT(any, 0);
    EXPECT_FALSE(Shown(PanelType::BattleCardsPanel));
    EXPECT_EQ(Count("loaded 8"), 1);
}

TEST_F(RoomTypeHandlerTest, AnAltarRoomOpensItsWindowAfterAMomentWithTheTopPanel)
{
    double altar = -1, top = -1;
    Enter(5, {{"show AltarWindow", &altar}, {"show TopPlayerPanel", &top}});
    // The 0.5 s is the move's fade-out, after which the handler's own delay starts. Using its
    // constant keeps the test right when the delay is changed.
    EXPECT_NEAR(altar, 0.5 + Dungeon::RoomTypeHandler::AltarShowDelay, 0.05);
    EXPECT_NEAR(top, altar, 0.05);
    const auto* args =
        dynamic_cast<const UI::AltarWindowArgs*>(Window(WindowType::AltarWindow)->LastArgs.get());
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->SmallBackKey, "altar_small_health");
    EXPECT_EQ(args->AltarType, GlobalEnums::RoomAltarType::Health);
}

TEST_F(RoomTypeHandlerTest, ARandomAltarOpensAsOneOfTheThreeItsWindowRaises)
{
    double altar = -1;
    Enter(11, {{"show AltarWindow", &altar}});
    ASSERT_GT(altar, 0);
    const auto* args =
        dynamic_cast<const UI::AltarWindowArgs*>(Window(WindowType::AltarWindow)->LastArgs.get());
    ASSERT_NE(args, nullptr);
    // Room 11 has altar_type 1 where room 5 has 2. The type is drawn on entry, so the test accepts
    // any of the three and does not depend on the random sequence.
    EXPECT_THAT(args->AltarType, AnyOf(GlobalEnums::RoomAltarType::Health, GlobalEnums::RoomAltarType::Mana,
                                       GlobalEnums::RoomAltarType::Energy));
}

TEST_F(RoomTypeHandlerTest, ACampfireRoomOpensItsWindowWithoutAPanel)
{
    double campfire = -1, top = -1;
    Enter(6, {{"show CampfireWindow", &campfire}, {"show TopPlayerPanel", &top}});
    EXPECT_GT(campfire, 0);
    EXPECT_LT(top, 0);
    const auto* args =
        dynamic_cast<const UI::CampfireWindowArgs*>(Window(WindowType::CampfireWindow)->LastArgs.get());
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->RoomId, 6);
    EXPECT_EQ(args->SmallBackKey, "campfire_small");
    EXPECT_EQ(args->DescKey, "campfire_desc");
}

// The level-up that waited for the last fight's windows may open as the hero walks into an altar or a
// campfire room. Dropped under it, the room's window left the hero with no window and no arrows.
TEST_F(RoomTypeHandlerTest, AnAltarOrACampfireWaitsForAWindowOpenAsTheHeroComesIn)
{
    for (const auto& [roomId, roomWindow] :
         {std::pair{5, WindowType::AltarWindow}, std::pair{6, WindowType::CampfireWindow}})
    {
        SCOPED_TRACE(GlobalEnums::ToString(roomWindow));
        Start(1, {0});
        Rooms->ForceSetCurrentLevel(1, 0);
        auto done = UiFixture::Start(Rooms->ChangeRoom(roomId));
        // Opened before the move has had a frame, so the popup is already up when the room wants
        // to show its own window.
        Engine::Forget(Ui->ShowWindow(WindowType::InfoPopup));
        RunFor(3);
        ASSERT_TRUE(Shown(WindowType::InfoPopup));
        EXPECT_FALSE(Shown(roomWindow)) << "not while the other window holds the screen";
        Engine::Forget(Ui->HideActiveWindow());
        RunFor(1);
        EXPECT_TRUE(Shown(roomWindow)) << "once it is closed";
        // Both rounds share one window manager, so a window left open here would hold back the
        // campfire's in the second round.
        Engine::Forget(Ui->HideAllWindows());
        RunFor(1);
    }
}

TEST_F(RoomsManagerTest, TheTutorialsFindTheArrowsTheyPointAtByTheirTags)
{
    using Tutorial::TutorialTargetType;
    const std::vector<std::pair<D, TutorialTargetType>> tagged = {
        {D::Forward, TutorialTargetType::RoomArrowForward},
        {D::ForwardLeft, TutorialTargetType::RoomArrowForwardLeft},
        {D::ForwardRight, TutorialTargetType::RoomArrowForwardRight},
        {D::Left, TutorialTargetType::RoomArrowLeft},
        {D::Right, TutorialTargetType::RoomArrowRight}};
    for (const auto& [direction, tag] : tagged)
    {
        const auto* target = Arrow(direction).Object().GetComponent<Tutorial::TutorialTargetRectTransform>();
        ASSERT_NE(target, nullptr) << GlobalEnums::ToString(direction);
        EXPECT_EQ(target->TargetType, tag);
    }
    // The way back carries no tag, so a tutorial cannot point at it.
    EXPECT_EQ(Arrow(D::Back).Object().GetComponent<Tutorial::TutorialTargetRectTransform>(), nullptr);
}

TEST_F(RoomsManagerTest, TheDropZoneOverTheTableLeavesTapsToTheRoomCard)
{
    const auto* area = Screen.Drop.DropsDropZone->GetComponent<Engine::Image>();
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->RaycastTarget());
    EXPECT_EQ(Screen.Drop.DropsDropZone->DropZoneType(), GlobalEnums::DropZoneType::Drop);
    EXPECT_EQ(Screen.Drop.SpawnPlaces.size(), Layout.DropSpawnOffsets.size());
    EXPECT_FALSE(Screen.Drop.Blocker->ActiveSelf());
}

using Pick = Dungeon::RoomTypeHandler::CardPick;

TEST(RoomCardPick, APlainCardRoomAsksForAMonsterOfNoChainAtLevelOneFromDropOne)
{
    Storages::Datas::LevelRoomTypeInfo plain;
    plain.room_type = GlobalEnums::RoomType::Card;
    // The info names a card room but carries no card lists, so the pick falls back to fixed
    // values: -1 for no chain, then level 1 and drop 1. No info at all gives a default pick.
    EXPECT_EQ(Dungeon::RoomTypeHandler::PickCard(&plain),
              (Pick{GlobalEnums::RoomCardType::RandomMonster, -1, 1, 1}));
    EXPECT_EQ(Dungeon::RoomTypeHandler::PickCard(nullptr), (Pick{}));
}

Storages::Datas::CardRandomizationData Weighted(int value, float chance)
{
    Storages::Datas::CardRandomizationData option;
    option.value = value;
    option.chance = chance;
    return option;
}

TEST(RoomCardPick, SeededDrawsFollowTheWeights)
{
    Engine::Random::Seed(11);
    Storages::Datas::LevelRoomTypeCardSimple simple;
    simple.card_type = GlobalEnums::RoomCardType::RandomChest;
    // Chances are relative weights, not percentages: 3 against 1 gives chain 1 a share of 3 / (3 +
    // 1) = 0.75. The drop ids carry no weights, so 10 and 20 come up equally often.
    simple.card_id = {Weighted(1, 3), Weighted(2, 1)};
    simple.card_level = {Weighted(4, 1)};
    simple.drop_id = {10, 20};
    int chainOne = 0, dropTen = 0;
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i)
    {
        const Pick pick = Dungeon::RoomTypeHandler::PickCard(&simple);
        EXPECT_EQ(pick.Level, 4);
        chainOne += pick.ChainId == 1;
        dropTen += pick.DropId == 10;
    }
    // Over 4000 draws the standard deviation of the share is about 0.007, so 0.03 leaves room for
    // chance yet would catch equal weighting, which gives 0.5.
    EXPECT_NEAR(chainOne / double(Draws), 0.75, 0.03);
    EXPECT_NEAR(dropTen / double(Draws), 0.5, 0.03);

    Engine::LogCapture capture;
    simple.drop_id.clear();
    // With no drop to choose from the whole pick is given up, not just its drop, and the caller's
    // text goes into the error so that the room can be found in the tables.
    EXPECT_EQ(Dungeon::RoomTypeHandler::PickCard(&simple, "level 1, room 4"), (Pick{}));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "level 1, room 4"));
}

} // namespace
} // namespace RoomsTests
