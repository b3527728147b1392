/*
 * Runs the connectivity checker against a local HTTP server in virtual time. The fixture
 * subscribes to the change signal before a checker exists and collects its values in `fired`, so a
 * test can compare the whole sequence of changes. Each test sets the server's state, lets frames
 * run until probes have finished, and then looks at the checker's state, the signals, the request
 * count or the log.
 */
#include "ModulesTestSupport.h"

#include "engine/core/Log.h"

#include <stdexcept>

using namespace Cindervault;
using Cindervault::Utils::InternetConnectionChecker;

namespace
{

class InternetConnectionCheckerTest : public ModulesTests::ModulesTest
{
protected:
    InternetConnectionCheckerTest()
    {
        bus.Subscribe<GameEvents::InternetConnectionChangedSignal>(
            [this](const GameEvents::InternetConnectionChangedSignal& s)
            { fired.push_back(s.HasInternetConnection); });
    }

    // Lets `count` more probes finish.
    void Probes(InternetConnectionChecker& checker, int count)
    {
        // The target is relative to the probes already completed, so repeated calls each wait for
        // new ones.
        const int target = checker.CompletedProbes() + count;
        ASSERT_TRUE(loop.RunUntil([&] { return checker.CompletedProbes() >= target; }));
    }

    // The signalled values in order; a signal sent without a change would show up as a repeated
    // value.
    std::vector<bool> fired;
};

TEST_F(InternetConnectionCheckerTest, SignalsOnlyChangesAsTheServerGoesUpAndDown)
{
    Engine::LogCapture log;
    auto& checker = MakeChecker();
    Probes(checker, 3);
    EXPECT_TRUE(fired.empty()) << "failing first probes fire nothing";
    EXPECT_FALSE(checker.HasInternetConnection());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << "a run of failed probes warns once";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Error while trying send internet request "));

    struct Step
    {
        const char* Name;
        std::function<void()> Server;
        bool Connected;
    };
    // The steps share one checker and one server, and each starts from the state the previous one
    // left, so their order matters.
    const Step steps[] = {
        {"up",
         [&]
         {
             server.SetStatus(200);
             server.Start();
         },
         true},
        {"still up", [] {}, true},
        {"answers 503", [&] { server.SetStatus(503); }, false},
        {"goes down", [&] { server.Stop(); }, false},
        {"answers 204",
         [&]
         {
             // 204 is a success status in HTTP, yet the checker must not take it for a connection.
             server.SetStatus(204);
             server.Start();
         },
         false},
        {"answers 200", [&] { server.SetStatus(200); }, true},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.Name);
        step.Server();
        // Two probes, because one already under way when the server changes could still finish
        // with the earlier answer.
        Probes(checker, 2);
        EXPECT_EQ(checker.HasInternetConnection(), step.Connected);
    }
    // Only three of the six steps change the state: "up" gives true, the 503 gives false and the
    // final 200 gives true.
    EXPECT_EQ(fired, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u)
        << "once more from the 503 on, however the failure changes";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Internet connection changed: True"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Internet connection changed: False"));
}

TEST_F(InternetConnectionCheckerTest, ProbesOncePerIntervalOfGameTime)
{
    server.SetStatus(200);
    server.Start();
    auto& checker = MakeChecker();
    Probes(checker, 1);
    const int requests = server.RequestCount();
    loop.Seconds(InternetConnectionChecker::RepeatInterval - 1);
    EXPECT_EQ(server.RequestCount(), requests) << "nothing before the interval has passed";
    Probes(checker, 1);
    EXPECT_EQ(server.RequestCount(), requests + 1);
    EXPECT_GE(loop.Clock.Time(), InternetConnectionChecker::RepeatInterval);
}

TEST_F(InternetConnectionCheckerTest, AFailingSubscriberDoesNotStopTheProbing)
{
    // Added beside the fixture's recording subscriber, which must still hear each change.
    bus.Subscribe<GameEvents::InternetConnectionChangedSignal>(
        [] { throw std::runtime_error("broken listener"); });
    Engine::LogCapture log;
    auto& checker = MakeChecker();
    GoOnline();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "broken listener"));
    GoOffline();
    GoOnline();
    EXPECT_EQ(fired, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(checker.HasInternetConnection());
}

TEST_F(InternetConnectionCheckerTest, ADestroyedCheckerLeavesItsProbeBehindSafely)
{
    server.SetStatus(200);
    server.Start();
    {
        InternetConnectionChecker checker(server.Url("/probe"));
        container.Inject(checker);
    }
    loop.RunUntil([&] { return server.RequestCount() > 0; });
    // Twenty frames are two probe periods, enough for a late answer to show up in `fired` if it
    // still raised a signal.
    loop.Frames(20);
    EXPECT_TRUE(fired.empty());
}

TEST_F(InternetConnectionCheckerTest, NoAddressMeansNoProbing)
{
    Engine::LogCapture log;
    InternetConnectionChecker checker("");
    container.Inject(checker);
    loop.Seconds(3 * InternetConnectionChecker::RepeatInterval);
    // Being offline gives the same answer here, so the probe and warning counts tell "never
    // probed" from "probed and failed".
    EXPECT_FALSE(checker.HasInternetConnection());
    EXPECT_EQ(checker.CompletedProbes(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
    EXPECT_TRUE(fired.empty());
}

} // namespace
