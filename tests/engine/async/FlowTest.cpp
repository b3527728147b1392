/*
 * Covers the life of a flow: tasks that start when awaited, waits counted in frames, time or
 * conditions, and combinations through WhenAll and WhenAny. Flows append to vectors and strings
 * owned by the test, and the order of the entries is what gets checked. Forget and Start run a
 * flow to its first suspension; after that it advances as Frame moves the clock and then ticks the
 * scheduler. A failure goes to the awaiting flow if there is one, and otherwise to the error log.
 */
#include "AsyncTestSupport.h"

#include "engine/async/Async.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace
{

// The entry is pushed before the first suspension, so its place in the trace shows when the body
// began to run.
Task<int> Twice(int value, std::vector<std::string>& trace)
{
    trace.push_back("twice");
    co_await NextFrame();
    co_return value * 2;
}

// Throws after a suspension, so the exception has to travel from a resumed frame into the flow
// awaiting it.
Task<int> Failing()
{
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

Task<void> Outer(std::vector<std::string>& trace, int& result)
{
    // Calling Twice runs none of its body, which is why "created" comes before "twice" in the
    // trace.
    auto lazy = Twice(21, trace);
    trace.push_back("created");
    result = co_await lazy;
    try
    {
        co_await Failing();
    }
    catch (const std::runtime_error& e)
    {
        trace.push_back(e.what());
    }
}

Task<void> TickMarker(int& frames, bool& done)
{
    co_await NextFrame();
    ++frames;
    co_await NextFrame();
    ++frames;
    done = true;
}

} // namespace

using FlowTest = AsyncTest;

TEST_F(FlowTest, TasksAreLazyPassValuesAndRethrowIntoTheAwaiter)
{
    std::vector<std::string> trace;
    int result = 0;
    Forget(Outer(trace, result));
    EXPECT_EQ(trace, (std::vector<std::string>{"created", "twice"}));
    // The first frame resumes Twice, giving 21 * 2 = 42, and Outer goes straight on to await
    // Failing. The second frame makes that throw.
    Frames(2);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(trace.back(), "broken step");
    EXPECT_EQ(Sched.FlowCount(), 0u);
}

TEST_F(FlowTest, NextFrameResumesOncePerTick)
{
    int frames = 0;
    bool done = false;
    Forget(TickMarker(frames, done));
    EXPECT_EQ(frames, 0);
    // The flow begins its second wait inside this tick. If that wait were served by the same tick,
    // frames would already be 2.
    Frame();
    EXPECT_EQ(frames, 1) << "a wait begun during a tick belongs to the next one";
    Frame();
    EXPECT_TRUE(done);
}

namespace
{

Task<void> WaitFor(double seconds, bool unscaled, int& endFrame, const GameClock& clock)
{
    if (unscaled)
        co_await DelayUnscaled(seconds);
    else
        co_await Delay(seconds);
    // Records the frame number at which the wait ended, which is exact where elapsed seconds would
    // need a tolerance.
    endFrame = static_cast<int>(clock.FrameCount());
}

} // namespace

TEST_F(FlowTest, DelayCountsScaledOrUnscaledTime)
{
    // At 60 fps and scale 0.5 a frame adds 1/120 s of scaled time, so a one second delay takes 120
    // frames, or 60 when unscaled. A delay of 0.1001 s is 6.006 frames and so ends on frame 7. A
    // zero delay still waits for the first tick.
    struct Case
    {
        double Scale;
        double Seconds;
        bool Unscaled;
        int EndFrame; // -1: still waiting after 300 frames
    };
    // Single-precision constants end on the frame their value means at 60 fps (0.1f is a hair above 0.1,
    // six steps of 1/60 a hair below it); a delay really longer than a frame boundary never ends early.
    const Case cases[] = {
        {1.0, 1.0, false, 60},      {0.5, 1.0, false, 120},
        {0.5, 1.0, true, 60},       {0.0, 1.0, false, -1},
        {0.0, 1.0, true, 60},       {2.0, 0.0, false, 1},
        {1.0, 0.1f, false, 6},      {1.0, 0.1f, true, 6},
        {1.0, 0.35f, false, 21},    {1.0, 2.3f, false, 138},
        {1.0, 1.0f / 3, false, 20}, {1.0, 0.1001, false, 7},
        {0.5, 0.1f, false, 12},     {1.0, 1.0 / 60 + 1e-6, false, 2},
    };
    for (const auto& c : cases)
    {
        GameClock clock;
        clock.SetVirtual(true);
        clock.SetTimeScale(c.Scale);
        Scheduler scheduler(clock);
        // Makes this case's scheduler current in place of the fixture's while the case runs, so
        // the delay is measured on the local clock.
        Scheduler::Scope scope(scheduler);
        int endFrame = -1;
        scheduler.Start(WaitFor(c.Seconds, c.Unscaled, endFrame, clock));
        // Stops at the first frame number written. The bound of 300 lies well above the longest
        // finite case, 138, and lets the frozen clock case end with -1.
        for (int i = 0; i < 300 && endFrame < 0; ++i)
        {
            clock.Advance(0);
            scheduler.Tick();
        }
        EXPECT_EQ(endFrame, c.EndFrame) << "scale " << c.Scale << " unscaled " << c.Unscaled;
    }
}

namespace
{

// Reads value through a reference, so the flow sees whatever the test stored just before each
// tick.
Task<void> UntilThenWhile(const int& value, std::vector<int>& seen)
{
    // Awaited apart from the capturing lambda that builds them (g++ 12).
    auto reachesThree = WaitUntil([&value] { return value >= 3; });
    co_await reachesThree;
    seen.push_back(value);
    auto belowFive = WaitWhile([&value] { return value < 5; });
    co_await belowFive;
    seen.push_back(value);
    // Holds at once, so -1 is added in the same tick as the 5 before it.
    co_await WaitUntil([] { return true; });
    seen.push_back(-1);
}

Task<void> ThrowingCondition(std::string& caught)
{
    try
    {
        // The return type is spelled out because a body that just throws would otherwise be
        // deduced as void, which is no condition.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("condition failed"); });
    }
    catch (const std::exception& e)
    {
        caught = e.what();
    }
}

} // namespace

TEST_F(FlowTest, ConditionWaitsResumeOnTheTickTheyHold)
{
    int value = 0;
    std::vector<int> seen;
    Forget(UntilThenWhile(value, seen));
    // Tick n sees value n: the first wait ends at 3, the second holds through 3 and 4 and ends at
    // 5. The sixth tick finds the flow already finished.
    for (value = 1; value <= 6; ++value)
        Frame();
    EXPECT_EQ(seen, (std::vector<int>{3, 5, -1})) << "a condition that already holds does not suspend";
}

TEST_F(FlowTest, ThrowingConditionEndsOnlyItsOwnWait)
{
    std::string caught;
    Forget(ThrowingCondition(caught));
    EXPECT_EQ(caught, "condition failed") << "the first check happens when the flow awaits";
}

namespace
{

// Logs its name after the given number of frames and then optionally throws, so the log shows when
// a step ended even if it failed. With zero frames it ends without suspending.
Task<void> Step(std::vector<std::string>& log, std::string name, int frames, bool fail = false)
{
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    log.push_back(name);
    if (fail)
        throw std::runtime_error(name + " failed");
}

Task<int> Value(int frames, int value)
{
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    co_return value;
}

// The tasks end in the reverse of their list order, after 3, 1 and 0 frames, so results stored by
// completion time would come out as 0, 10, 30.
Task<void> JoinValues(std::vector<int>& out)
{
    std::vector<Task<int>> tasks;
    tasks.push_back(Value(3, 30));
    tasks.push_back(Value(1, 10));
    tasks.push_back(Value(0, 0));
    out = co_await WhenAll(std::move(tasks));
}

Task<void> JoinWithFailures(std::vector<std::string>& log)
{
    try
    {
        // Step b fails in frame 1, a ends in frame 2 and c fails in frame 3. The handler's entry
        // comes after c's, which shows that the early failure did not cut the wait short.
        co_await WhenAll(Step(log, "a", 2), Step(log, "b", 1, true), Step(log, "c", 3, true), Value(1, 5));
    }
    catch (const std::exception& e)
    {
        log.push_back(std::string("caught ") + e.what());
    }
}

Task<void> Race(std::vector<std::string>& log, std::size_t& winner)
{
    winner = co_await WhenAny(Step(log, "slow", 3, true), Step(log, "fast", 1), Value(2, 0));
    log.push_back("race over");
}

} // namespace

TEST_F(FlowTest, WhenAllCollectsResultsInOrder)
{
    std::vector<int> out;
    Forget(JoinValues(out));
    Frames(2);
    // Two of the three values exist by now, but out is assigned once, when the whole join
    // completes.
    EXPECT_TRUE(out.empty());
    Frame();
    EXPECT_EQ(out, (std::vector<int>{30, 10, 0}));
}

TEST_F(FlowTest, WhenAllLetsEveryTaskEndThenRethrowsTheFirstFailure)
{
    std::vector<std::string> log;
    Forget(JoinWithFailures(log));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c", "caught b failed"}));
}

TEST_F(FlowTest, WhenAnyReturnsTheWinnerAndLetsTheOthersFinish)
{
    LogCapture capture;
    std::vector<std::string> log;
    std::size_t winner = 99;
    Forget(Race(log, winner));
    Frame();
    EXPECT_EQ(winner, 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"fast", "race over"}));
    // The losers run on after the race: the value ends in frame 2 and "slow" fails in frame 3.
    // Race has finished by then, so that failure has no awaiter and goes to the log.
    Frames(2);
    EXPECT_EQ(log.back(), "slow");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "slow failed"))
        << "a losing flow's failure is still reported";
    EXPECT_EQ(Sched.FlowCount(), 0u);
}

namespace
{

// Never ends by itself, so its step count shows whether other flows keep being resumed after one
// fails. It is still suspended when the fixture's scheduler is destroyed.
Task<void> Sibling(int& steps)
{
    for (;;)
    {
        co_await NextFrame();
        ++steps;
    }
}

} // namespace

TEST_F(FlowTest, AFailingFlowEndsAloneAndIsLogged)
{
    LogCapture capture;
    std::vector<std::string> log;
    int steps = 0;
    Forget(Sibling(steps));
    Forget(Step(log, "doomed", 1, true));
    Frames(3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "doomed failed"));
    // The one flow left is the endless sibling; the failed one has been removed.
    EXPECT_EQ(Sched.FlowCount(), 1u);
}

TEST_F(FlowTest, PostedWorkRunsInTheNextTickAndItsFailureIsLogged)
{
    LogCapture capture;
    std::vector<int> ran;
    Sched.Post([&ran] { ran.push_back(1); });
    // Sits between two good callbacks to show that a throw neither stops the rest of the queue nor
    // changes its order.
    Sched.Post([] { throw std::runtime_error("posted boom"); });
    Sched.Post([&ran] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "posted boom"));
}
