/*
 * Checks that shutdown hooks run in the order added, each waited for up to its own limit, while
 * the caller's pump keeps work moving. A fake clock that advances only when pumped makes the
 * waiting exact and instant.
 */
#include "engine/app/ShutdownHooks.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace std::chrono_literals;

namespace
{

// Each pump moves a fake clock on by 100 ms, so limits are met after a known number of pumps.
struct ShutdownHooksTest : ::testing::Test
{
    ShutdownHooks hooks;
    ShutdownHooks::TimePoint time{};
    int pumps = 0;
    std::vector<std::string> calls;

    size_t Run()
    {
        return hooks.RunAll(
            [this]
            {
                ++pumps;
                time += 100ms;
            },
            [this] { return time; });
    }
};

TEST_F(ShutdownHooksTest, PumpsUntilEachHookIsDoneInTheOrderAdded)
{
    // Done at the third pump, with the clock at 300 ms. The second hook has no completion test and
    // so needs no pumps, which keeps the total at 3.
    hooks.Add({"first", [&] { calls.push_back("first"); }, [&] { return pumps >= 3; }, 2000ms});
    hooks.Add({"second", [&] { calls.push_back("second"); }, nullptr, 2000ms});
    EXPECT_EQ(Run(), 2u);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(pumps, 3);
    EXPECT_EQ(hooks.Count(), 0u);
}

TEST_F(ShutdownHooksTest, AStuckOrFailingHookIsLoggedAndTheRestStillRun)
{
    LogCapture log;
    hooks.Add({"save", nullptr, [] { return false; }, 2000ms});
    hooks.Add({"broken", [] { throw std::runtime_error("disk gone"); }, nullptr, 2000ms});
    hooks.Add({"last", [&] { calls.push_back("last"); }, nullptr, 2000ms});
    // Counts only hooks that finished: neither the timeout nor the exception adds to it, leaving
    // just "last".
    EXPECT_EQ(Run(), 1u);
    EXPECT_EQ(calls, std::vector<std::string>{"last"});
    // 2000 ms at 100 ms a pump.
    EXPECT_EQ(pumps, 20); // the stuck hook got exactly its 2 s
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'save' did not finish within 2000 ms"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'broken' failed: disk gone"));
}

} // namespace
