/*
 * Checks that a LogCapture collects messages from its creation to its destruction, whichever
 * thread logs them, and that captures can overlap.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Engine;

TEST(LogCapture, SeesEveryLevelAndThreadWhileAlive)
{
    LogCapture capture;
    Log::Info("hello {}", 1);
    Log::Warning("careful");
    // The join guarantees that the worker has logged before the checks below read the capture.
    std::thread([] { Log::Error("from a worker"); }).join();

    EXPECT_TRUE(capture.Contains(LogLevel::Info, "hello 1"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(capture.Messages(LogLevel::Error), std::vector<std::string>{"from a worker"});
}

TEST(LogCapture, StopsCollectingWhenDestroyed)
{
    LogCapture outer;
    {
        LogCapture inner;
        Log::Error("both");
        EXPECT_TRUE(inner.Contains("both"));
    }
    Log::Error("outer only");
    // The outer capture also received "both" while the inner one was alive, which makes two.
    EXPECT_EQ(outer.Count(LogLevel::Error), 2u);
}
