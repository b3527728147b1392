/*
 * Steps that write to one shared journal are put through the tutorial queue and the steps
 * processor, and the order of the "run" and "complete" entries is the main evidence. A queue test
 * hands a FakeTutorial to the rig's Manager, advances frames so its loop can move, releases the
 * waiting step, then reads the journal and the queue count. Processor tests leave the Manager
 * aside and drive Process() one call at a time. Tests that need overlays call Initialize() first;
 * those with only journal steps do not.
 */
#include "TutorialRig.h"

#include "engine/async/Awaiters.h"
#include "game/tutorial/TutorialStepsProcessor.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/tutorial/steps/TutorialStepAction.h"
#include "game/tutorial/steps/TutorialStepChain.h"
#include "game/tutorial/steps/TutorialStepConditionWaiter.h"
#include "game/tutorial/steps/TutorialStepMask.h"

#include <gtest/gtest.h>

namespace TutorialTests
{
namespace
{

using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes down when it runs and when it is completed; its Process ends when the test says so (or its run
// ends), or at once when it is instant.
class JournalStep : public Tut::TutorialStep
{
public:
    JournalStep(Journal journal, std::string name, bool isInstant = false)
        : _journal(std::move(journal)), _name(std::move(name)), _isInstant(isInstant)
    {
    }
    // The flag is never cleared, so a step released before its turn finds its wait already
    // satisfied when it does run.
    void Release() { _released = true; }
    int Processes = 0;

protected:
    Engine::Task<void> Process() override
    {
        ++Processes;
        _journal->push_back("run " + _name);
        // Read before the wait, so that IsHalted(mark) answers for a completion that comes during
        // this run. Without it, a step that is never released would wait for ever.
        const int mark = CompletionMark();
        if (!_isInstant)
        {
            // The predicate holds a raw this across frames, so the step must outlive the wait. As
            // a named local it lives in the coroutine frame while the step is suspended.
            std::function<bool()> ended = [this, mark] { return _released || IsHalted(mark); };
            co_await Engine::WaitUntil(ended);
        }
    }
    void CompleteStep() override { _journal->push_back("complete " + _name); }

private:
    Journal _journal;
    std::string _name;
    bool _isInstant;
    bool _released = false;
};

// Waits a frame before throwing, so the exception comes out of a resumed coroutine and not out of
// the call that started the step.
class ThrowingStep : public Tut::TutorialStep
{
protected:
    Engine::Task<void> Process() override
    {
        co_await Engine::NextFrame();
        throw std::runtime_error("the bar is gone");
    }
};

class TutorialQueueTest : public TutorialRig
{
protected:
    Journal Log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<JournalStep> Step(const std::string& name, bool instant = false)
    {
        return std::make_shared<JournalStep>(Log, name, instant);
    }
    // A tutorial of one step that waits until released.
    std::shared_ptr<FakeTutorial> Waiting(std::shared_ptr<JournalStep> step)
    {
        // The step is captured by shared_ptr, so the test keeps a handle to release, and each
        // GetSteps() call returns that same object.
        return std::make_shared<FakeTutorial>([step] { return Tut::TutorialSteps{step}; });
    }
};

TEST_F(TutorialQueueTest, ATutorialStartedWhileAnotherRunsRunsNextAndTheEngineNeverLooksIdleBetween)
{
    auto meet = Step("meet");
    auto shortBranch = Step("short");
    Manager->StartTutorialInQueue(Waiting(meet), "BossMeetTutorial");
    Frame();
    Manager->StartTutorialInQueue(Waiting(shortBranch), "BossShortTutorial");
    // The running tutorial stays in the queue and is counted: one running plus one waiting gives
    // 2.
    EXPECT_EQ(Manager->QueuedCount(), 2u);
    meet->Release();
    // The handover from the first tutorial to the second falls somewhere in these frames. The
    // second is not released yet, so a single idle frame here would be a gap between the two.
    for (int frame = 0; frame < 5; ++frame)
    {
        Frame();
        EXPECT_TRUE(Manager->IsAnyTutorialInProgress()) << "frame " << frame;
    }
    shortBranch->Release();
    Frames(3);
    EXPECT_FALSE(Manager->IsAnyTutorialInProgress());
    EXPECT_EQ(*Log, (std::vector<std::string>{"run meet", "complete meet", "run short", "complete short"}));
}

TEST_F(TutorialQueueTest, StartsByTypeOnlyWhatIsIncompleteAndRecorded)
{
    Initialize();
    Engine::LogCapture capture;
    // Recorded after Initialize(), so a copy of the completed list taken during set-up would not
    // show it.
    Profile.Complete(TutorialType::Test);
    Manager->StartTutorial(TutorialType::Test);
    EXPECT_FALSE(Manager->IsAnyTutorialInProgress());
    // No record of the type (every shipped type has one; Undefined never does): told, nothing queued,
    // nothing thrown into the caller.
    EXPECT_NO_THROW(Manager->StartTutorial(TutorialType::Undefined));
    EXPECT_FALSE(Manager->IsAnyTutorialInProgress());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Undefined"));
}

// Duplicates are judged by instance, not by class: three starts queue two tutorials, because the
// repeated pointer is dropped while a second FakeTutorial object is accepted.
TEST_F(TutorialQueueTest, TheSameTypeStartedTwiceRunsTwice)
{
    auto first = Step("a");
    auto second = Step("b");
    auto tutorial = Waiting(first);
    Manager->StartTutorialInQueue(tutorial);
    Manager->StartTutorialInQueue(tutorial); // the very same instance joins once
    Manager->StartTutorialInQueue(Waiting(second));
    EXPECT_EQ(Manager->QueuedCount(), 2u);
    first->Release();
    second->Release();
    Frames(4);
    EXPECT_EQ(*Log, (std::vector<std::string>{"run a", "complete a", "run b", "complete b"}));
}

TEST_F(TutorialQueueTest, OverlaysArePooledAndMadeOnDemand)
{
    Initialize();
    EXPECT_EQ(Manager->TutorialObjectsCount(), 4u);
    for (const auto& child : Layer.Children())
        EXPECT_FALSE(child->ActiveSelf()) << child->Name();
    std::vector<Tut::TutorialObjectArrowPointer*> arrows;
    // The lambda captures nothing and takes its inputs as parameters, because the closure is a
    // temporary that dies with this statement while a coroutine's parameters are kept in its
    // frame. The referenced manager and vector both outlive the task.
    Start(
        [](Tut::TutorialManager& manager,
           std::vector<Tut::TutorialObjectArrowPointer*>& out) -> Engine::Task<void>
        { out = co_await manager.GetTutorialObjects<Tut::TutorialObjectArrowPointer>(3); }(*Manager, arrows));
    ASSERT_EQ(arrows.size(), 3u);
    EXPECT_EQ(arrows[0], Manager->GetTutorialObject<Tut::TutorialObjectArrowPointer>());
    EXPECT_NE(arrows[1], arrows[2]);
    // One arrow was already among the four overlays, so asking for three makes two more: 4 + 2 =
    // 6.
    EXPECT_EQ(Manager->TutorialObjectsCount(), 6u);

    Manager->ReleaseAllTutorialObjects();
    Frame();
    EXPECT_EQ(Manager->GetTutorialObject<Tut::TutorialObjectMask>(), nullptr);
}

TEST_F(TutorialQueueTest, WithEveryTutorialCompleteNoConditionListensButTheOverlaysAreMade)
{
    // Must come before Initialize(), which is where the conditions are set up from the profile.
    Profile.CompleteAllLive();
    Initialize();
    EXPECT_TRUE(Controller->Conditions().empty());
    EXPECT_TRUE(Controller->IsDisposed());
    EXPECT_EQ(Manager->TutorialObjectsCount(), 4u);
}

TEST_F(TutorialQueueTest, ATutorialAfterTheOverlaysWereReleasedGetsThemMadeAgain)
{
    Profile.CompleteAllLive();
    Initialize();
    Manager->ReleaseAllTutorialObjects();
    Frame();
    Tut::TutorialObjectMask* seen = nullptr;
    auto tutorial = std::make_shared<FakeTutorial>();
    tutorial->Steps = [&]
    {
        // The lookup happens inside a running step, because the overlays have to be back by the
        // time steps execute, not merely after the tutorial ends.
        return Tut::TutorialSteps{std::make_shared<Tut::TutorialStepAction>(
            [&] { seen = Manager->GetTutorialObject<Tut::TutorialObjectMask>(); })};
    };
    Manager->StartTutorialInQueue(tutorial);
    Frames(2);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(Manager->TutorialObjectsCount(), 4u);
}

// The failing member sits in a chain beside a mask step, so the test covers both clean-up of a
// sibling that has already changed the screen and the queue moving on to the next tutorial.
TEST_F(TutorialQueueTest, AFailingStepDropsItsTutorialPutsBackWhatItChangedAndTheQueueGoesOn)
{
    Initialize();
    Engine::LogCapture capture;
    auto afterwards = Step("next", true);
    auto failing = std::make_shared<FakeTutorial>();
    auto mask = Manager->GetTutorialObject<Tut::TutorialObjectMask>();
    auto target = &TargetBox("Pouch", Tut::TutorialTargetType::Pouch, {100, 100, 200, 200});
    failing->Steps = [&]
    {
        return Tut::TutorialSteps{
            Step("first", true),
            std::make_shared<Tut::TutorialStepChain>(Tut::TutorialSteps{
                std::make_shared<Tut::TutorialStepMask>(target->GetComponent<Tut::TutorialTarget>(), mask),
                std::make_shared<ThrowingStep>()})};
    };
    Manager->StartTutorialInQueue(failing, "FirstBattleTutorial");
    Manager->StartTutorialInQueue(
        std::make_shared<FakeTutorial>([afterwards] { return Tut::TutorialSteps{afterwards}; }));
    Frames(30);
    // The number counts the outer list from 1: "first" is step 1 and the whole chain is step 2,
    // whichever of its members threw.
    EXPECT_TRUE(
        capture.Contains(Engine::LogLevel::Error, "FirstBattleTutorial failed at step 2: the bar is gone"));
    EXPECT_FALSE(mask->Object().ActiveSelf()) << "the mask came down with the dropped tutorial";
    EXPECT_EQ(afterwards->Processes, 1);
    EXPECT_FALSE(Manager->IsAnyTutorialInProgress());
    // Neither the dropped tutorial nor the one that ran to its end adds an entry to the profile
    // here.
    EXPECT_TRUE(Profile.Data.CompletedTutorials->empty());
}

TEST_F(TutorialQueueTest, StopTutorialsLeavesANewerTutorialAlone)
{
    auto old = Step("old");
    auto fresh = Step("fresh");
    Manager->StartTutorialInQueue(Waiting(old));
    Frame();
    Manager->StopTutorials();
    EXPECT_FALSE(Manager->IsAnyTutorialInProgress());
    Manager->StartTutorialInQueue(Waiting(fresh));
    // Gives the stopped loop, last suspended in the old step, time to wake and finish. If it still
    // removed or ran the queue's head, the fresh tutorial would be lost or started twice, which
    // the count and Processes checks would show.
    Frames(3);
    EXPECT_TRUE(Manager->IsAnyTutorialInProgress()) << "the stopped loop ended without taking the new head";
    EXPECT_EQ(Manager->QueuedCount(), 1u);
    fresh->Release();
    Frames(3);
    EXPECT_FALSE(Manager->IsAnyTutorialInProgress());
    EXPECT_EQ(fresh->Processes, 1);
}

// The processor, on its own.
class TutorialProcessorTest : public TutorialQueueTest
{
protected:
    Tut::TutorialStepsProcessor Processor{"Fake"};
    // One call makes one move: it completes the step before, if there is one, and runs the next.
    void Call() { Start(Processor.Process()); }
};

// Call 1 runs A; call 2 completes A and runs C1 and C2 together; call 3 completes both members in
// list order and then runs B. Releasing C2 alone is enough to end the chain.
TEST_F(TutorialProcessorTest, ChainMembersAreCompletedRightBeforeTheNextStep)
{
    auto c1 = Step("C1");
    auto c2 = Step("C2");
    FakeTutorial tutorial(
        [&]
        {
            return Tut::TutorialSteps{Step("A", true),
                                      std::make_shared<Tut::TutorialStepChain>(Tut::TutorialSteps{c1, c2}),
                                      Step("B", true)};
        });
    Processor.Initialize(&tutorial);
    Call();
    Call();
    c2->Release();
    Frames(2);
    Call();
    EXPECT_EQ(*Log, (std::vector<std::string>{"run A", "complete A", "run C1", "run C2", "complete C1",
                                              "complete C2", "run B"}));
    Frames(2);
    // C1 was never released, so its wait can end only through IsHalted() after its completion.
    EXPECT_EQ(c1->Processes, 1) << "the losing member was ended by its completion, not cut off";
}

TEST_F(TutorialProcessorTest, NStepsTakeNPlusOneCallsAndAnEmptyListOne)
{
    FakeTutorial empty;
    Processor.Initialize(&empty);
    Call();
    EXPECT_TRUE(Processor.IsComplete());

    Tut::TutorialStepsProcessor three;
    FakeTutorial tutorial(
        [&] {
            return Tut::TutorialSteps{Step("1", true), Step("2", true), Step("3", true)};
        });
    three.Initialize(&tutorial);
    int calls = 0;
    // Every step must be instant, or the loop would call Process() again while one is still
    // waiting. Calls 1 to 3 run the steps, and call 4 completes the last and ends the run.
    while (!three.IsComplete())
    {
        Start(three.Process());
        ++calls;
    }
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(Log->back(), "complete 3");
}

// Completion is skipped when the next entry is the same object, so two runs share one "complete",
// written by the third call.
TEST_F(TutorialProcessorTest, OneObjectTwiceInARowRunsTwiceWithoutACompleteBetween)
{
    auto same = Step("same", true);
    FakeTutorial tutorial([&] { return Tut::TutorialSteps{same, same}; });
    Processor.Initialize(&tutorial);
    Call();
    Call();
    EXPECT_EQ(*Log, (std::vector<std::string>{"run same", "run same"}));
    Call();
    EXPECT_EQ(Log->back(), "complete same");
}

TEST_F(TutorialProcessorTest, AWaitersWrappedStepRunsOnAfterTheWaiterUntilTheRunEnds)
{
    auto wrapped = Step("wrapped");
    bool ready = false;
    FakeTutorial tutorial(
        [&]
        {
            return Tut::TutorialSteps{
                std::make_shared<Tut::TutorialStepChain>(Tut::TutorialSteps{
                    std::make_shared<Tut::TutorialStepConditionWaiter>([&] { return ready; }, wrapped),
                    Step("gate")}),
                Step("last")};
        });
    Processor.Initialize(&tutorial);
    Call();
    // Set only after the waiter has started, so the following frames must notice the change and
    // start the wrapped step.
    ready = true;
    Frames(2);
    EXPECT_EQ(wrapped->Processes, 1);
    // Neither the wrapped step nor the gate is ever released, so completing the whole run is what
    // ends them.
    Processor.Complete();
    Frames(2);
    EXPECT_TRUE(std::find(Log->begin(), Log->end(), "complete wrapped") == Log->end())
        << "a waiter never completes what it wraps";
}

} // namespace
} // namespace TutorialTests
