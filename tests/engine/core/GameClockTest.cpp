/*
 * Drives GameClock by hand with Advance and reads the totals back, so no test depends on real
 * time. Scaled and unscaled time, the fixed virtual step and the refusal of unusable input are
 * checked on a local clock. The last test swaps the main clock through nested scopes and expects
 * the earlier one back.
 */
#include "engine/core/GameClock.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::GameClock;

TEST(GameClockTest, ScaledAndUnscaledTimeAdvanceTogether)
{
    GameClock clock;
    clock.Advance(0.1);
    clock.SetTimeScale(0.5);
    clock.Advance(0.2);
    // Unscaled time is 0.1 + 0.2. Scaled time is 0.1 at scale 1 plus 0.2 * 0.5, so a new scale
    // leaves time already counted alone.
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 0.3);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.2);
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 0.2);
    EXPECT_EQ(clock.FrameCount(), 2u);
}

TEST(GameClockTest, VirtualModeUsesTheFixedStepWhateverTheRealDelta)
{
    GameClock clock;
    clock.SetVirtual(true, 0.25);
    // The 3.0 counts as one step of 0.25; three more frames make 4 * 0.25 = 1.0.
    clock.Advance(3.0);
    clock.AdvanceFrames(3);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 1.0);
    EXPECT_EQ(clock.FrameCount(), 4u);
}

TEST(GameClockTest, BadDeltasAndScalesAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    GameClock clock;
    clock.SetTimeScale(-1);
    clock.SetTimeScale(nan);
    EXPECT_EQ(clock.TimeScale(), 1.0);
    for (double delta : {-1.0, nan, inf})
    {
        clock.Advance(delta);
        EXPECT_EQ(clock.UnscaledTime(), 0) << delta;
    }
    clock.Advance(10);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), GameClock::DefaultMaxDelta)
        << "a stall arrives as one capped step";
}

TEST(GameClockTest, ScopeReplacesAndRestoresTheMainClock)
{
    GameClock& before = GameClock::Main();
    GameClock mine;
    {
        GameClock::Scope scope(mine);
        EXPECT_EQ(&GameClock::Main(), &mine);
        GameClock inner;
        // Declared after inner, so this scope ends before the clock it points to is destroyed.
        GameClock::Scope nested(inner);
        EXPECT_EQ(&GameClock::Main(), &inner);
    }
    EXPECT_EQ(&GameClock::Main(), &before);
}
