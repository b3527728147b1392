/*
 * Checks which game events make the run conditions ask for a tutorial. A table lists the saved
 * state, the signals to fire and the tutorials expected; each row is played on an engine of its
 * own, and the outcome is read from the running tutorial and from the manager's refusals in the
 * log. Two further tests cover the condition for the Test type and the moment the controller gives
 * up its conditions.
 */
#include "TutorialRig.h"

#include "game/tutorial/scripts/BossLongTutorial.h"
#include "game/tutorial/scripts/BossMeetTutorial.h"
#include "game/tutorial/scripts/BossShortTutorial.h"
#include "game/tutorial/scripts/FirstBattleTutorial.h"
#include "game/tutorial/scripts/FirstDeathTutorial.h"
#include "game/tutorial/scripts/OnboardingTutorial.h"
#include "game/tutorial/scripts/PrologueStartTutorial.h"
#include "game/tutorial/scripts/SecondBattleTutorial.h"
#include "game/tutorial/scripts/ShopTutorial.h"

#include "game/tutorial/conditions/TutorialRunConditionTest.h"
#include "game/tutorial/conditions/TutorialRunConditionsCatalogue.h"

#include <gtest/gtest.h>

namespace TutorialTests
{
namespace
{

using Cindervault::GlobalEnums::WindowType;
using Cindervault::Utils::PrefsNames;

// One row of the table. Level, Room and BossKey go into the prefs and Completed into the profile
// before the rig is initialised; Fire then sends the signals. Started is compared as an exact
// list, so a tutorial asked for twice fails just as a missing one does.
struct ConditionCase
{
    const char* Name;
    int Level;
    int Room;
    const char* BossKey;
    std::vector<TutorialType> Completed;
    std::function<void(Engine::SignalBus&)> Fire;
    std::vector<TutorialType> Started;
};

std::vector<ConditionCase> Cases()
{
    using T = TutorialType;
    // The room is captured by value because the returned function is called long after this helper
    // has returned.
    auto loaded = [](int room)
    { return [room](Engine::SignalBus& bus) { bus.Fire(Events::RoomLoadedSignal(room)); }; };
    return {
        {"new player, room 0 loads", 0, 0, "", {}, loaded(0), {T::PrologueStartTutorial}},
        {"level 1 room 2 without onboarding", 1, 2, "", {T::PrologueStartTutorial}, loaded(2), {}},
        {"first battle on the move into room 1, once",
         0,
         1,
         "",
         {T::PrologueStartTutorial},
         [](Engine::SignalBus& bus)
         {
             // Both signals of a room change are sent, and one start is expected from the pair.
             bus.Fire(Events::RoomStartedLoadingSignal());
             bus.Fire(Events::RoomLoadedSignal(1));
         },
         {T::FirstBattleTutorial}},
        {"the meeting chose the short branch",
         0,
         3,
         "tutorial_short",
         {T::BossMeetTutorial},
         [](Engine::SignalBus& bus) { bus.Fire(Events::TutorialCompletedSignal(T::BossMeetTutorial)); },
         {T::BossShortTutorial}},
        {"another boss key starts no branch",
         0,
         3,
         "tutorial_other",
         {T::BossMeetTutorial},
         [](Engine::SignalBus& bus) { bus.Fire(Events::TutorialCompletedSignal(T::BossMeetTutorial)); },
         {}},
        {"only the merchant's shop starts the shop tutorial",
         2,
         1,
         "",
         {},
         [](Engine::SignalBus& bus)
         {
             // The dialogue window must start nothing, and the second showing of the shop must not
             // ask again: one entry is expected from three signals.
             bus.Fire(Events::WindowShowSignal(WindowType::DialogueWindow));
             bus.Fire(Events::WindowShowSignal(WindowType::NpcMerchantShopWindow));
             bus.Fire(Events::WindowShowSignal(WindowType::NpcMerchantShopWindow));
         },
         {T::ShopTutorial}},
        {"a death on the prologue level starts nothing",
         0,
         2,
         "",
         {},
         [](Engine::SignalBus& bus) { bus.Fire(Events::PlayerDeathSignal()); },
         {}},
        {"a death on level 2 is the first death",
         2,
         4,
         "",
         {},
         [](Engine::SignalBus& bus) { bus.Fire(Events::PlayerDeathSignal()); },
         {T::FirstDeathTutorial}},
    };
}

// A whole engine of its own for one row of a table.
struct RowRig : TutorialRig
{
    // Test fixtures are abstract until TestBody exists, so the empty override lets a rig be
    // created as a plain local object. The using-declarations open the inherited members to the
    // test that drives it from outside.
    RowRig() = default;
    void TestBody() override {}
    using TutorialRig::Bus;
    using TutorialRig::Initialize;
    using TutorialRig::Manager;
    using TutorialRig::Prefs;
    using TutorialRig::Profile;
};

class TutorialConditionsTest : public TutorialRig
{
protected:
    // The types the conditions asked the manager to start: a scripted one is running now; for the others
    // the data holds no script, and each refusal names the type.
    static std::vector<TutorialType> AskedToStart(const Engine::LogCapture& capture,
                                                  const Tut::TutorialManager& manager)
    {
        // The running tutorial, of which there is at most one, comes first in the result, followed
        // by the refusals in log order.
        std::vector<TutorialType> asked;
        const Tut::ITutorial* running = manager.CurRunningTutorial();
        // With nothing running the pointer is null, and dynamic_cast of null gives null, so the
        // whole chain falls through without adding a type.
        if (dynamic_cast<const Tut::PrologueStartTutorial*>(running))
            asked.push_back(TutorialType::PrologueStartTutorial);
        else if (dynamic_cast<const Tut::FirstBattleTutorial*>(running))
            asked.push_back(TutorialType::FirstBattleTutorial);
        else if (dynamic_cast<const Tut::SecondBattleTutorial*>(running))
            asked.push_back(TutorialType::SecondBattleTutorial);
        else if (dynamic_cast<const Tut::BossMeetTutorial*>(running))
            asked.push_back(TutorialType::BossMeetTutorial);
        else if (dynamic_cast<const Tut::BossShortTutorial*>(running))
            asked.push_back(TutorialType::BossShortTutorial);
        else if (dynamic_cast<const Tut::BossLongTutorial*>(running))
            asked.push_back(TutorialType::BossLongTutorial);
        else if (dynamic_cast<const Tut::OnboardingTutorial*>(running))
            asked.push_back(TutorialType::OnboardingTutorial);
        else if (dynamic_cast<const Tut::ShopTutorial*>(running))
            asked.push_back(TutorialType::ShopTutorial);
        else if (dynamic_cast<const Tut::FirstDeathTutorial*>(running))
            asked.push_back(TutorialType::FirstDeathTutorial);
        // The name is matched together with the text on both sides of it, so a type whose name is
        // merely part of another's is not taken for it.
        for (const auto& message : capture.Messages(Engine::LogLevel::Info))
            for (const auto& entry : Cindervault::GlobalEnums::EnumEntries<TutorialType>())
                if (message.find("[Tutorial] " + std::string(entry.Name) + " cannot start") !=
                    std::string::npos)
                    asked.push_back(entry.Value);
        return asked;
    }
};

TEST_F(TutorialConditionsTest, EachConditionStartsItsTutorialAtItsMomentOnly)
{
    for (const ConditionCase& c : Cases())
    {
        SCOPED_TRACE(c.Name);
        // A new rig for each row keeps prefs, completed tutorials and a running tutorial from
        // leaking into the next.
        RowRig rig;
        rig.Prefs.SetInt(PrefsNames::CurrentDungeonLevel, c.Level);
        rig.Prefs.SetInt(PrefsNames::CurrentRoomId, c.Room);
        rig.Prefs.SetString(PrefsNames::BossRootKeySave, c.BossKey);
        for (TutorialType type : c.Completed)
            rig.Profile.Complete(type);
        // Prefs and profile are filled before this call, so the conditions come up on a save that
        // already holds the row's state.
        rig.Initialize();
        // Starts after Initialize, so refusals logged during start-up are not counted as answers
        // to the row's signals.
        Engine::LogCapture capture;
        c.Fire(rig.Bus);
        // No frame passes after Fire: a condition has to act while its signal is being delivered.
        EXPECT_EQ(AskedToStart(capture, *rig.Manager), c.Started);
    }
}

TEST_F(TutorialConditionsTest, TheTestConditionSpeaksOnceTestIsCompleteAndOnItsSignal)
{
    Initialize();
    auto condition =
        Tut::TutorialRunConditionsCatalogue::Find(Tut::TutorialRunConditionTest::Name)->Make(Container);
    ASSERT_TRUE(condition->IsValid());
    condition->Setup();
    Engine::LogCapture capture;
    // Three frames with Test still incomplete must stay silent, which shows that the message waits
    // for the completion and not just for a frame.
    Frames(3);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u);
    Profile.Complete(TutorialType::Test);
    Frame();
    // The condition reports by logging its own name as an error. One frame after the completion
    // there is exactly one such entry.
    EXPECT_EQ(capture.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"TutorialRunConditionTest"});
    // The signal adds the second entry directly, without a frame in between.
    Bus.Fire(Events::TutorialStartConditionSignal());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2u);
    // Speaking is all it does: neither the completion nor the signal starts a tutorial.
    EXPECT_FALSE(Manager->IsAnyTutorialInProgress());
}

TEST_F(TutorialConditionsTest, TheControllerLetsGoOfEverythingWhenTheLastTutorialIsRecorded)
{
    // Records the types with enum values 1 to 8 before start-up, which leaves OnboardingTutorial
    // as the last one to complete.
    for (int t = 1; t <= 8; ++t)
        Profile.Complete(static_cast<TutorialType>(t));
    Initialize();
    // Nine conditions stand although eight types are already recorded, so it takes the last
    // completion to empty the list.
    EXPECT_EQ(Controller->Conditions().size(), 9u);
    // Recorded before the signal is fired, so that a check made on the signal already finds all
    // tutorials complete.
    Profile.Complete(TutorialType::OnboardingTutorial);
    Bus.Fire(Events::TutorialCompletedSignal(TutorialType::OnboardingTutorial));
    EXPECT_TRUE(Controller->IsDisposed());
    EXPECT_TRUE(Controller->Conditions().empty());
    // The conditions are gone as soon as Fire returns, whereas the tutorial objects are given a
    // frame before they are counted.
    Frame();
    EXPECT_EQ(Manager->TutorialObjectsCount(), 0u);
}

} // namespace
} // namespace TutorialTests
