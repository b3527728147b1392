/*
 * Checks how tutorial targets are found by tag and how UI locks open. MakeLock builds a button
 * with a lock and hands the lock to the container; from then on a test drives it through signals
 * on the shared Bus and reads the result from the lock, its button and its panel. Two routes open
 * a lock: a flow point being reached, or its tutorial being recorded as completed, either by a
 * signal or in Profile beforehand.
 */
#include "TutorialRig.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/tutorial/TutorialLockedUI.h"

#include <gtest/gtest.h>

namespace TutorialTests
{
namespace
{

using Tut::TutorialFlowPoint;
using Tut::TutorialTargetType;

class TutorialTargetsTest : public TutorialRig
{
protected:
    // Plain pointers to parts that belong to the scene tree; nothing here owns them or frees them.
    struct Locked
    {
        Tut::TutorialLockedUI* Lock;
        Engine::Button* Button;
        Engine::GameObject* Panel;
    };
    // Configure has to come before Inject: a lock whose tutorial is already in the profile decides
    // its state during injection, and for that it needs its settings.
    Locked MakeLock(TutorialFlowPoint point, TutorialType tutorial)
    {
        Engine::GameObject& element = Box(Root, "Element", {0, 0, 100, 100});
        element.AddComponent<Engine::Image>();
        auto& button = element.AddComponent<Engine::Button>();
        Engine::GameObject& panel = element.CreateChild("LockPanel");
        auto& lock = element.AddComponent<Tut::TutorialLockedUI>();
        Tut::TutorialLockedUI::Settings settings;
        settings.LockPanel = &panel;
        settings.TargetFlowPoint = point;
        settings.TargetTutorial = tutorial;
        settings.Buttons = {&button};
        lock.Configure(settings);
        Container.Inject(lock);
        return {&lock, &button, &panel};
    }
};

TEST_F(TutorialTargetsTest, ARectangleTargetIsItsMiddleMovedByItsOffset)
{
    Engine::GameObject& bar = TargetBox("HpBar", TutorialTargetType::HpBar, {100, 200, 200, 200});
    auto* target = bar.GetComponent<Tut::TutorialTargetRectTransform>();
    target->SetOffset({0, 10, 0});
    // The box is given as x, y, width and height, so its middle is 100 + 200/2 = 200 and 200 +
    // 200/2 = 300; the offset then lifts y to 310.
    EXPECT_EQ(target->CalculatePosition(), (Tut::Vec3{200, 310, 0}));
}

TEST_F(TutorialTargetsTest, TwoTargetsOfOneTagAnswerByRegistrationAndByBeingShown)
{
    Engine::GameObject& first = TargetBox("First", TutorialTargetType::Pouch, {0, 0, 10, 10});
    Engine::GameObject& second = TargetBox("Second", TutorialTargetType::Pouch, {20, 0, 10, 10});
    // Hiding the first target separates the two lookups: the plain one still answers with the
    // earliest registered, the active one passes over it to the second.
    first.SetActive(false);
    EXPECT_EQ(Targets.GetTutorialTargetByTag(TutorialTargetType::Pouch),
              first.GetComponent<Tut::TutorialTarget>());
    EXPECT_EQ(Targets.GetActiveTutorialTargetByTag(TutorialTargetType::Pouch),
              second.GetComponent<Tut::TutorialTarget>());
    EXPECT_EQ(Targets.GetTutorialTargetsByTag(TutorialTargetType::Pouch).size(), 2u);
    EXPECT_EQ(Targets.GetTutorialTargetByTag(TutorialTargetType::Memory), nullptr);
    Scene.Destroy(second);
    Frame();
    // The remaining target carries the tag but is hidden, so the active lookup has nothing to
    // return.
    EXPECT_EQ(Targets.GetActiveTutorialTargetByTag(TutorialTargetType::Pouch), nullptr);
    EXPECT_EQ(Targets.Count(), 1u) << "the destroyed one was swept out";
}

TEST_F(TutorialTargetsTest, AFlowPointReleasesEveryLockWaitingOnItsNumber)
{
    Locked lock = MakeLock(TutorialFlowPoint::UnlockPlayerZone, TutorialType::FirstBattleTutorial);
    Bus.Fire(Events::LevelLoadedSignal());
    EXPECT_TRUE(lock.Lock->IsLocked());
    EXPECT_FALSE(lock.Button->Interactable());
    EXPECT_TRUE(lock.Panel->ActiveSelf());
    // Reaching some other point must leave the lock closed; without this step a lock that opened
    // on any flow point would pass too.
    Bus.Fire(Events::TutorialFlowPointReachedSignal(TutorialFlowPoint::UnlockMemory));
    EXPECT_TRUE(lock.Lock->IsLocked());
    // The enumerator differs from the UnlockPlayerZone the lock was made with, yet it opens the
    // lock, because the match is on the number behind the name.
    Bus.Fire(Events::TutorialFlowPointReachedSignal(TutorialFlowPoint::UnlockCampfire));
    EXPECT_FALSE(lock.Lock->IsLocked());
    EXPECT_TRUE(lock.Button->Interactable());
    EXPECT_FALSE(lock.Panel->ActiveSelf());
}

TEST_F(TutorialTargetsTest, AFlowPointLockIsReleasedToWhenItsTutorialIsRecordedWithoutReachingThePoint)
{
    // The boss's short branch records the long one, whose point releases the ultimate, without playing it.
    Locked lock = MakeLock(TutorialFlowPoint::UnlockUltimate, TutorialType::BossLongTutorial);
    Bus.Fire(Events::LevelLoadedSignal());
    ASSERT_TRUE(lock.Lock->IsLocked());
    // Completing a different tutorial is not enough; the lock compares the signal with its own
    // TargetTutorial.
    Bus.Fire(Events::TutorialCompletedSignal(TutorialType::BossShortTutorial));
    EXPECT_TRUE(lock.Lock->IsLocked());
    Bus.Fire(Events::TutorialCompletedSignal(TutorialType::BossLongTutorial));
    EXPECT_FALSE(lock.Lock->IsLocked());
    EXPECT_TRUE(lock.Button->Interactable());
}

TEST_F(TutorialTargetsTest, AFlowPointLockWithoutATutorialLocksAtEveryStartUntilItFires)
{
    // The second pass builds a fresh lock after the point has already fired once. It locks again,
    // since with an Undefined tutorial there is no completion record to open it from.
    for (int start = 0; start < 2; ++start)
    {
        Locked lock = MakeLock(TutorialFlowPoint::UnlockUltimate, TutorialType::Undefined);
        Bus.Fire(Events::LevelLoadedSignal());
        EXPECT_TRUE(lock.Lock->IsLocked()) << "start " << start;
        Bus.Fire(Events::TutorialFlowPointReachedSignal(TutorialFlowPoint::UnlockUltimate));
        EXPECT_FALSE(lock.Lock->IsLocked());
    }
}

TEST_F(TutorialTargetsTest, ALockWhoseTutorialWasCompletedEarlierStartsUnlocked)
{
    // The record must exist before MakeLock, because no level-loaded signal is fired here and the
    // lock reads the profile while it is injected.
    Profile.Complete(TutorialType::SecondBattleTutorial);
    Locked lock = MakeLock(TutorialFlowPoint::None, TutorialType::SecondBattleTutorial);
    EXPECT_TRUE(lock.Lock->IsInitialized()) << "the record is there, so it decides at once";
    EXPECT_FALSE(lock.Lock->IsLocked());

    Locked waiting = MakeLock(TutorialFlowPoint::None, TutorialType::ShopTutorial);
    EXPECT_TRUE(waiting.Lock->IsLocked());
    Bus.Fire(Events::TutorialCompletedSignal(TutorialType::BossLongTutorial));
    EXPECT_TRUE(waiting.Lock->IsLocked());
    Bus.Fire(Events::TutorialCompletedSignal(TutorialType::ShopTutorial));
    EXPECT_FALSE(waiting.Lock->IsLocked());
}

} // namespace
} // namespace TutorialTests
