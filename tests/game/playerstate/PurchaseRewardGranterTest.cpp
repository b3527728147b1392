/*
 * Checks that a crystal grant answers true only once the crystals are in the save file, and false
 * when it can't be saved. Each test starts Grant as a forgotten task and then runs the rig until
 * Outcome is filled, because the answer arrives through that optional and not through a return
 * value. The first test builds a second rig over the same directory, which is how it plays a
 * restart that finds the earlier save.
 */
#include "PlayerStateRig.h"

#include "game/player/profile/PurchaseRewardGranter.h"

#include <gtest/gtest.h>

#include <optional>

using namespace PlayerStateTesting;

namespace
{

// What a grant's caller sees the moment the grant answers: the answer, and whether the save file was
// written by then.
struct GrantOutcome
{
    bool Saved = false;
    bool FileWritten = false;
};

Engine::Task<void> Grant(PurchaseRewardGranter& granter, const SaveLoadLogic::SaveFileWriter& writer,
                         int crystals, std::optional<GrantOutcome>& outcome)
{
    // Taken before the grant so that an earlier write can't pass for this one: the file counts as
    // written only if the writer is idle and its count has grown since.
    const auto writtenBefore = writer.WrittenCount();
    const bool saved = co_await granter.GrantCrystals(crystals);
    outcome = GrantOutcome{saved, writer.IsIdle() && writer.WrittenCount() > writtenBefore};
}

Engine::Task<void> Answered(const std::optional<GrantOutcome>& outcome)
{
    // The condition holds the optional by reference, so the optional must outlive this task.
    co_await Engine::WaitUntil([&outcome] { return outcome.has_value(); });
}

class PurchaseRewardGranterTest : public ::testing::Test
{
protected:
    PurchaseRewardGranterTest() { Granter.Inject(Rig.Ioc); }

    // The save is written on a worker: ticks alone, on virtual time, may outrun it.
    void TickUntilAnswered() { Rig.Run(Answered(Outcome)); }

    TestSupport::TempDir Dir;
    // Built from Dir and therefore declared after it; on destruction the rig goes first and the
    // directory last.
    PlayerStateRig Rig{Dir.Path()};
    PurchaseRewardGranter Granter;
    std::optional<GrantOutcome> Outcome;
};

TEST_F(PurchaseRewardGranterTest, CrystalsDeliveredBeforeTheHeroLoadsWaitForItAndAreOnDiskWhenItAnswers)
{
    Rig.Start(true);
    Rig.Profile->ChangeResource(ResourceType::Crystals, "40", false);
    Rig.Settle();

    // The next start: the store delivers the old order before the saved hero has been read.
    PlayerStateRig next{Dir.Path()};
    PurchaseRewardGranter granter;
    granter.Inject(next.Ioc);
    Engine::Forget(Grant(granter, next.System->ProfileWriter(), 25, Outcome));
    // Gives the waiting grant time to run while the hero is still unread, so an early answer would
    // show up here.
    next.Advance(0.5);
    EXPECT_FALSE(Outcome) << "nothing is granted to a hero not read yet";

    next.Start(false);
    next.Run(Answered(Outcome));
    ASSERT_TRUE(Outcome);
    EXPECT_TRUE(Outcome->Saved);
    EXPECT_TRUE(Outcome->FileWritten) << "the answer comes only once the file holds the crystals";
    // 40 saved by the first run plus the 25 granted now.
    EXPECT_EQ(next.Profile->CrystalsAmount(), 65);
    auto stored = next.ReadProfileFile();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CrystalsAmount, 65);
}

TEST_F(PurchaseRewardGranterTest, SavingSwitchedOffForABattleStillSavesTheCrystals)
{
    Rig.Start(true);
    Rig.Manager->ChangeSaveEnabled(false);
    Engine::Forget(Grant(Granter, Rig.System->ProfileWriter(), 10, Outcome));
    TickUntilAnswered();
    ASSERT_TRUE(Outcome);
    EXPECT_TRUE(Outcome->Saved);
    EXPECT_TRUE(Outcome->FileWritten);
    EXPECT_EQ(Rig.ReadProfileFile()->CrystalsAmount, Rig.Profile->CrystalsAmount());
}

TEST_F(PurchaseRewardGranterTest, AGrantThatCannotBeSavedSaysSo)
{
    Rig.Start(true);
    // Unlike ChangeSaveEnabled in the test above, this switch does stop a grant from being saved.
    Rig.Manager->ChangeCheatSaveEnabled(false);
    Engine::Forget(Grant(Granter, Rig.System->ProfileWriter(), 10, Outcome));
    TickUntilAnswered();
    ASSERT_TRUE(Outcome);
    EXPECT_FALSE(Outcome->Saved);
}

} // namespace
