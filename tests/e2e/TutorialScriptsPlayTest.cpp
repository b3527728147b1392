// A new player led from a new profile to the game proper in the assembled game by injected touches only, the
// driver doing what the screen shows: the prologue in room 0 (the veteran prepared, the finger on the forward
// arrow), the first battle in room 1 (the helmet and sword put on, with a wrong drop of each first, the
// monster's card played, the loot taken), the second battle in room 2 (the pouch opened, its potion and spell
// used), the boss meeting with the short reply, the strike-down and the onboarding on level 1. Each is
// checked at its end, and the interface locks at their flow points; the boss meeting is played again over
// the folder the second battle left, with the long reply's guided fight.
#include "GameStart.h"
#include "TutorialDriver.h"
#include "TutorialDungeon.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/battle/cards/CardBase.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/hud/BottomCardsPanel.h"
#include "game/hud/BottomCardsPanelTabButton.h"
#include "game/hud/BottomCardsPanelTabController.h"
#include "game/player/cards/InventorySaveDataExtensions.h"
#include "game/player/cards/PlayerCards.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/scripts/FirstBattleTutorial.h"
#include "game/tutorial/scripts/PrologueStartTutorial.h"
#include "game/ui/LockedButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/TutorialFlowPoint.h"
#include "game/ui/tutorial/TutorialLockedUI.h"
#include "game/ui/tutorial/TutorialTargetsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <set>

using namespace TestSupport;
using namespace Cindervault;
using namespace Cindervault::GameLogic;
namespace Tut = Cindervault::Tutorial;
namespace fs = std::filesystem;
using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using Tut::TutorialFlowPoint;
using Tut::TutorialType;

namespace
{

class TutorialScriptsPlayTest : public TutorialDungeonTest
{
protected:
    void SetUp() override
    {
        if (!ShippedDataNames("PrologueStartTutorial"))
            GTEST_SKIP() << "the shipped tutorial data names no script for the prologue yet";
    }

    Tut::TutorialTarget* Target(Tut::TutorialTargetType tag)
    {
        return Container().Resolve<Tut::TutorialTargetsManager>().GetTutorialTargetByTag(tag);
    }
    // The cards lying in an inventory zone, in their order.
    std::vector<int> Shown(DropZoneType zone)
    {
        std::vector<int> ids;
        if (auto* controller = Container().Resolve<DragAndDropManager>().GetDropZoneController(zone))
            for (auto* card : controller->GetZoneCards())
                ids.push_back(card->GetCardId());
        return ids;
    }
    int WornArmour(GlobalEnums::CardBodyType part)
    {
        for (const auto& armour : Cards().GetEquipmentSaveData().ArmorSaveDatas)
            if (armour && armour->CardBodyType == part)
                return armour->CardId;
        return 0;
    }
    // The strip's lock on a tab header or its zone.
    Tut::TutorialLockedUI* StripLock(DropZoneType zone, bool header)
    {
        auto* strip = Ui().GetPanel<UI::BottomCardsPanel>();
        if (!strip || !strip->GetParts().TabController)
            return nullptr;
        for (const auto& tab : strip->GetParts().TabController->Tabs())
            if (tab.TabZoneController && tab.TabZoneController->DropZoneType() == zone)
                return header ? tab.Button->Object().GetComponent<Tut::TutorialLockedUI>()
                              : tab.TabZoneController->Object().GetComponent<Tut::TutorialLockedUI>();
        return nullptr;
    }
    Tut::TutorialLockedUI* HeroZoneLock()
    {
        Tut::TutorialTarget* icon = Target(Tut::TutorialTargetType::PlayerIcon);
        if (!icon)
            return nullptr;
        for (const auto& child : icon->Object().Children())
            if (auto* lock = child->GetComponent<Tut::TutorialLockedUI>())
                return lock;
        return nullptr;
    }
    // The interface locks still locked, named by their object, their tutorial and their flow point.
    std::vector<std::string> StillLocked()
    {
        std::vector<std::string> locked;
        for (auto* lock : InterfaceLocks(*Game))
            if (lock->IsLocked())
                locked.push_back(lock->Object().Name() + " (" +
                                 GlobalEnums::ToString(lock->TargetTutorial()) + ", " +
                                 std::to_string(static_cast<int>(lock->TargetFlowPoint())) + ")");
        return locked;
    }
    bool PlayTo(TutorialDriver& driver, TutorialType type, double seconds)
    {
        // The next one may start in the same frame; the checks read what it does not touch at its start.
        return driver.PlayUntil([&] { return Complete(type); }, seconds);
    }
};

// The whole tutorial dungeon and the onboarding from a new profile, with the null renderer.
TEST_F(TutorialScriptsPlayTest, ANewPlayerIsLedFromTheProloguesFirstRoomToTheGameProperByTouchesOnly)
{
    Engine::LogCapture log;
    const auto wallStart = std::chrono::steady_clock::now();
    Start();
    if (HasFatalFailure())
        return;
    // Locks at the prologue's start: every one, among them the pouch tab and the pouch's zone, the hero's
    // drop zone.
    const auto locks = InterfaceLocks(*Game);
    EXPECT_GE(locks.size(), 5u) << "the hero sheet's are made with it";
    for (auto* lock : locks)
        EXPECT_TRUE(lock->IsLocked()) << lock->Object().Name() << " at a new player's start";
    ASSERT_NE(StripLock(DropZoneType::Pouch, true), nullptr);
    EXPECT_TRUE(StripLock(DropZoneType::Pouch, true)->IsLocked())
        << "the pouch tab waits for the second battle";
    ASSERT_NE(StripLock(DropZoneType::Pouch, false), nullptr);
    EXPECT_TRUE(StripLock(DropZoneType::Pouch, false)->IsLocked());
    ASSERT_NE(HeroZoneLock(), nullptr);
    EXPECT_TRUE(HeroZoneLock()->IsLocked()) << "nothing is dropped on the hero before the first battle";

    // Each flow point, as it is reached: which tutorial reached it, and the locks on it still locked then.
    auto& bus = Container().Resolve<Engine::SignalBus>();
    std::vector<std::pair<TutorialFlowPoint, size_t>> reached;
    // The locks on a point reached that are still locked (rows made later lock anew until a restart).
    auto heldPastTheirPoint = [&]
    {
        std::vector<std::string> held;
        for (auto* lock : InterfaceLocks(*Game))
            for (const auto& [point, count] : reached)
                if (lock->IsLocked() && lock->IsActiveAndEnabled() && lock->TargetFlowPoint() == point)
                    held.push_back(lock->Object().Name());
        return held;
    };
    auto flowPoints = bus.SubscribeScoped<GameEvents::TutorialFlowPointReachedSignal>(
        [&](const GameEvents::TutorialFlowPointReachedSignal& signal)
        { reached.emplace_back(signal.FlowPoint, Completed().size()); });
    // Read as the first battle is recorded: the next tutorial fixes the pouch button again at once.
    bool pouchFreeAtFirstBattleEnd = false;
    auto completions = bus.SubscribeScoped<GameEvents::TutorialCompletedSignal>(
        [&](const GameEvents::TutorialCompletedSignal& signal)
        {
            if (signal.TutorialType != TutorialType::FirstBattleTutorial)
                return;
            auto* pouch = Target(Tut::TutorialTargetType::Pouch)->Object().GetComponent<UI::LockedButton>();
            pouchFreeAtFirstBattleEnd = pouch && !pouch->IsInFixedState();
        });
    // The flow points reached while so many tutorials were complete (the one running reached them),
    // sorted.
    auto pointsReachedAfter = [&](size_t completed)
    {
        std::vector<TutorialFlowPoint> points;
        for (const auto& [point, count] : reached)
            if (count == completed)
                points.push_back(point);
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
        return points;
    };

    // The wrong drops of the first battle: the helmet and the sword each dropped on the table first.
    TutorialDriver driver(*Game);
    driver.GetOptions().Name = TypedName;
    int wrongDrops = 0;
    std::set<int> droppedWrong;
    bool panelAskedEarly = false;
    driver.SetFingerObserver(
        [&](TutorialDriver::Move move, const Tut::TutorialObjectFingerPointer& finger)
        {
            Tut::TutorialTarget* target = finger.PointedTarget();
            if (move != TutorialDriver::Move::FingerSwipe)
                return false;
            auto* card = target ? target->Object().GetComponent<Cards::CardBase>() : nullptr;
            const bool taught = card && (card->GetCardId() == Tut::FirstBattleTutorial::TargetHelmetId ||
                                         card->GetCardId() == Tut::FirstBattleTutorial::TargetSwordId);
            if (!taught || !droppedWrong.insert(card->GetCardId()).second)
                return false;
            if (wrongDrops == 0)
            {
                // The battle cards panel asked for before the fight stays hidden.
                Engine::Forget(Ui().ShowPanel(GlobalEnums::PanelType::BattleCardsPanel));
                Game->AdvanceSeconds(0.5);
                panelAskedEarly = true;
                EXPECT_FALSE(Ui().IsPanelActive(GlobalEnums::PanelType::BattleCardsPanel));
            }
            // A wrong drop first: onto the table. The card goes back to its place and the step waits on.
            const std::vector<int> before = Shown(DropZoneType::Backpack);
            const int step = Manager().StepsProcessor()->CurrentStepIndex();
            ++wrongDrops;
            Game->Drag(card->Object(), Target(Tut::TutorialTargetType::Table)->Object(), 14);
            Game->AdvanceSeconds(1.2);
            EXPECT_EQ(Shown(DropZoneType::Backpack), before) << "wrong drop " << wrongDrops;
            EXPECT_TRUE(finger.IsPointing()) << "the step waits on after wrong drop " << wrongDrops;
            EXPECT_EQ(finger.PointedTarget(), target);
            EXPECT_EQ(Manager().StepsProcessor()->CurrentStepIndex(), step) << "wrong drop " << wrongDrops;
            return true;
        });

    // The prologue.
    ASSERT_TRUE(PlayTo(driver, TutorialType::PrologueStartTutorial, 120)) << Where(driver);
    {
        SCOPED_TRACE("prologue");
        const auto& hero = *Profile().GetProfileSaveData();
        EXPECT_EQ(hero.PlayerName, "*****");
        EXPECT_EQ(hero.PlayerLevel, 99);
        EXPECT_EQ(hero.PlayerClass, GlobalEnums::PlayerClassType::Knight);
        EXPECT_EQ(hero.ExpAmount, 1253) << "a new hero has none before";
        EXPECT_EQ(Cards().DeckCardsId(),
                  (std::vector<std::int32_t>(Tut::PrologueStartTutorial::InitialCardsId().begin(),
                                             Tut::PrologueStartTutorial::InitialCardsId().end())));
        EXPECT_EQ(Capacity(DropZoneType::Backpack), 55);
        EXPECT_EQ(Capacity(DropZoneType::Pouch), 31);
        using GlobalEnums::CardBodyType;
        int id = 200480;
        for (CardBodyType part :
             {CardBodyType::Head, CardBodyType::Cloak, CardBodyType::Chest, CardBodyType::Shoulder,
              CardBodyType::Vambrace, CardBodyType::Pants, CardBodyType::Boots})
            EXPECT_EQ(WornArmour(part), id++) << GlobalEnums::ToString(part);
        EXPECT_TRUE(VitalsFull());
        EXPECT_EQ(Saved(DropZoneType::Backpack),
                  (std::vector<int>{1, 200487, 200156, 200157, 200488, 200489}));
        EXPECT_EQ(Saved(DropZoneType::Pouch), (std::vector<int>{200008, 200046, 3}));
        EXPECT_EQ(Completed(), (std::vector<TutorialType>{TutorialType::PrologueStartTutorial}));
        EXPECT_TRUE(pointsReachedAfter(0).empty());
    }

    // The first battle, in room 1.
    ASSERT_TRUE(PlayTo(driver, TutorialType::FirstBattleTutorial, 400)) << Where(driver);
    EXPECT_EQ(wrongDrops, 2);
    EXPECT_TRUE(panelAskedEarly);
    {
        SCOPED_TRACE("first battle");
        EXPECT_EQ(WornArmour(GlobalEnums::CardBodyType::Head), 200487);
        const auto& equipment = Cards().GetEquipmentSaveData();
        ASSERT_NE(equipment.LeftHandWeapon, nullptr);
        EXPECT_EQ(equipment.LeftHandWeapon->CardId, 200156);
        const std::vector<int> backpack = Saved(DropZoneType::Backpack);
        ASSERT_FALSE(backpack.empty());
        EXPECT_EQ(backpack.back(), 200480) << ::testing::PrintToString(backpack);
        ASSERT_NE(HeroZoneLock(), nullptr);
        EXPECT_FALSE(HeroZoneLock()->IsLocked());
        EXPECT_EQ(pointsReachedAfter(1), std::vector<TutorialFlowPoint>{TutorialFlowPoint::UnlockPlayerZone});
        EXPECT_TRUE(pouchFreeAtFirstBattleEnd) << "the pouch button follows its own state again";
        EXPECT_EQ(Prefs().GetInt(Utils::PrefsNames::CurrentRoomId, -1), 2);
        EXPECT_TRUE(StripLock(DropZoneType::Pouch, true)->IsLocked());
    }

    // The second battle, in room 2; the folder it leaves is kept for the short reply's run.
    ASSERT_TRUE(PlayTo(driver, TutorialType::SecondBattleTutorial, 400)) << Where(driver);
    {
        SCOPED_TRACE("second battle");
        const std::vector<int> pouch = Saved(DropZoneType::Pouch);
        EXPECT_EQ(std::count(pouch.begin(), pouch.end(), 200046), 0) << "the potion was drunk";
        EXPECT_EQ(std::count(pouch.begin(), pouch.end(), 200008), 0) << "the spell was cast";
        EXPECT_FALSE(StripLock(DropZoneType::Pouch, true)->IsLocked());
        EXPECT_FALSE(StripLock(DropZoneType::Pouch, false)->IsLocked());
        EXPECT_EQ(pointsReachedAfter(2),
                  (std::vector<TutorialFlowPoint>{TutorialFlowPoint::UnlockPouch,
                                                  TutorialFlowPoint::UnlockPouchDropZone}));
        EXPECT_EQ(Completed(), (std::vector<TutorialType>{TutorialType::PrologueStartTutorial,
                                                          TutorialType::FirstBattleTutorial,
                                                          TutorialType::SecondBattleTutorial}));
    }
    LetSavesLand();
    TempDir afterSecondBattle;
    fs::copy(Folder.Path(), afterSecondBattle.Path(), fs::copy_options::recursive);
    const std::vector<int> deck = Cards().DeckCardsId();
    const std::string userId = Profile().GetProfileSaveData()->UserID;

    // The boss meeting with the long reply, the guided fight to the strike-down, the onboarding.
    driver.GetOptions().Replies = {ReplyText("dlg_8_reply_1")};
    PlayBossMeeting(driver, "tutorial_long");
    if (HasFatalFailure())
        return;
    PlayBranchToLevelOne(driver, TutorialType::BossLongTutorial, 400);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(Seen(driver, 12) && Seen(driver, 52)) << "the boss's last words and the strike";
    ExpectFreshHeroOnLevelOne(userId, deck);
    EXPECT_EQ(pointsReachedAfter(4), (std::vector<TutorialFlowPoint>{TutorialFlowPoint::UnlockDebuffItem,
                                                                     TutorialFlowPoint::UnlockUltimate}))
        << "while the long branch ran, the meeting recorded";
    PlayOnboarding(driver);
    if (HasFatalFailure())
        return;
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    RecordProperty("wall_seconds", std::to_string(wallSeconds));
    std::cout << "[ wall     ] new profile to the onboarding's end: " << wallSeconds << " s, "
              << Game->App().FrameCount() / 60.0 << " game s\n";
    // No lock left, each released at its own point while its tutorial ran.
    EXPECT_TRUE(heldPastTheirPoint().empty()) << ::testing::PrintToString(heldPastTheirPoint());
    EXPECT_TRUE(StillLocked().empty()) << ::testing::PrintToString(StillLocked());
    ExpectStartedAndCompletedOnce({"PrologueStartTutorial", "FirstBattleTutorial", "SecondBattleTutorial",
                                   "BossMeetTutorial", "BossLongTutorial", "OnboardingTutorial"});
    EXPECT_EQ(EventCount("tutorial_BossShortTutorial_started"), 0);
    ExpectNoErrors(log);

    // The boss meeting again over the folder the second battle left, with the short reply: no guided
    // fight, the strike-down, the same end.
    Start(afterSecondBattle.Path());
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Completed(), (std::vector<TutorialType>{TutorialType::PrologueStartTutorial,
                                                      TutorialType::FirstBattleTutorial,
                                                      TutorialType::SecondBattleTutorial}));
    TutorialDriver again(*Game, Answering("dlg_8_reply_0"));
    auto replayedPoints =
        Container().Resolve<Engine::SignalBus>().SubscribeScoped<GameEvents::TutorialFlowPointReachedSignal>(
            [&](const GameEvents::TutorialFlowPointReachedSignal& signal)
            { reached.emplace_back(signal.FlowPoint, Completed().size()); });
    PlayBossMeeting(again, "tutorial_short");
    if (HasFatalFailure())
        return;
    PlayBranchToLevelOne(again, TutorialType::BossShortTutorial, 200);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(Seen(again, 13) && Seen(again, 52)) << "the boss's last word and the strike";
    EXPECT_FALSE(Seen(again, 9)) << "no guided fight";
    ExpectFreshHeroOnLevelOne(userId, deck);
    PlayOnboarding(again);
    EXPECT_TRUE(heldPastTheirPoint().empty()) << ::testing::PrintToString(heldPastTheirPoint());
    EXPECT_TRUE(StillLocked().empty()) << ::testing::PrintToString(StillLocked());
    ExpectStartedAndCompletedOnce({"BossShortTutorial"});
    ExpectNoErrors(log);
}

// Pictures, drawn: the prologue's finger on the forward arrow, the helmet swiped to the head slot, and the
// first battle's battle card swiped onto the table.
TEST_F(TutorialScriptsPlayTest, TheForwardArrowAndTheFirstBattlesSwipesArePictured)
{
    Renderer = Engine::RendererKind::Automatic;
    Start();
    if (HasFatalFailure())
        return;
    TutorialDriver driver(*Game);
    bool arrowPictured = false;
    bool helmetPictured = false;
    bool cardPictured = false;
    driver.SetFingerObserver(
        [&](TutorialDriver::Move move, const Tut::TutorialObjectFingerPointer& finger)
        {
            Tut::TutorialTarget* target = finger.PointedTarget();
            auto* card = target ? target->Object().GetComponent<Cards::CardBase>() : nullptr;
            const char* picture = nullptr;
            if (!arrowPictured && target == Target(Tut::TutorialTargetType::RoomArrowForward))
                picture = "tutorial_prologue_forward_arrow.png", arrowPictured = true;
            else if (!helmetPictured && move == TutorialDriver::Move::FingerSwipe && card &&
                     card->GetCardId() == Tut::FirstBattleTutorial::TargetHelmetId)
                picture = "tutorial_first_battle_helmet_swipe.png", helmetPictured = true;
            else if (!cardPictured && move == TutorialDriver::Move::FingerSwipe && card &&
                     card->GetCardType() == CardType::Memory)
                picture = "tutorial_first_battle_card_swipe.png", cardPictured = true;
            if (picture)
            {
                // The finger's animation a moment in.
                Game->AdvanceSeconds(0.8);
                Picture(picture);
            }
            return false;
        });
    ASSERT_TRUE(
        driver.PlayUntil([&] { return cardPictured || Complete(TutorialType::FirstBattleTutorial); }, 400))
        << Where(driver);
    EXPECT_TRUE(arrowPictured);
    EXPECT_TRUE(helmetPictured);
    EXPECT_TRUE(cardPictured);
}

} // namespace
