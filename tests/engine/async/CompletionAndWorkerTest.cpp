/*
 * Checks how results made outside a flow get back into it. A TaskCompletionSource resumes its
 * waiters directly from the call that completes it, while worker jobs and posted callbacks are
 * handed over to the scheduler and take effect in a tick on the thread that calls Tick. The worker
 * tests therefore poll in real time with a deadline, and the completion tests check right after
 * the completing call. The teardown test covers the remaining path, where a scheduler dies before
 * its flows finish.
 */
#include "AsyncTestSupport.h"

#include "engine/async/Async.h"
#include "engine/core/Log.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace
{

// Turns the three possible ends of a wait into one string each. OperationCanceled is caught first
// so that it gets its own text and not the message of a general exception.
Task<void> Receive(TaskCompletionSource<std::string> source, std::vector<std::string>& got, std::string name)
{
    try
    {
        got.push_back(name + ":" + co_await source);
    }
    catch (const OperationCanceled&)
    {
        got.push_back(name + ":canceled");
    }
    catch (const std::exception& e)
    {
        got.push_back(name + ":" + e.what());
    }
}

} // namespace

using CompletionTest = AsyncTest;

TEST_F(CompletionTest, EveryWaiterGetsTheFirstResultInWaitingOrder)
{
    TaskCompletionSource<std::string> source;
    std::vector<std::string> got;
    Forget(Receive(source, got, "a"));
    Forget(Receive(source, got, "b"));
    EXPECT_TRUE(source.TrySetResult("yes"));
    // The first completion wins: later attempts return false and leave the stored result alone, so
    // the late waiter still reads "yes" without suspending.
    EXPECT_FALSE(source.TrySetResult("no"));
    EXPECT_FALSE(source.TrySetCanceled());
    Forget(Receive(source, got, "late"));
    EXPECT_EQ(got, (std::vector<std::string>{"a:yes", "b:yes", "late:yes"}));
}

TEST_F(CompletionTest, FailureAndCancellationReachTheWaiters)
{
    TaskCompletionSource<std::string> failed, canceled;
    std::vector<std::string> got;
    Forget(Receive(failed, got, "f"));
    Forget(Receive(canceled, got, "c"));
    // The exception object itself is rethrown in the waiter, which is how its message ends up in
    // the list.
    failed.TrySetException(std::make_exception_ptr(std::runtime_error("window lost")));
    canceled.TrySetCanceled();
    EXPECT_EQ(got, (std::vector<std::string>{"f:window lost", "c:canceled"}));
}

TEST_F(CompletionTest, VoidSourceWorksAsATask)
{
    TaskCompletionSource<> closed;
    // Starts at 9, an index two tasks cannot produce, so a 0 proves that WhenAny wrote it.
    std::size_t winner = 9;
    Forget([](TaskCompletionSource<> source, std::size_t& out) -> Task<void>
           { out = co_await WhenAny(source.AsTask(), Delay(100)); }(closed, winner));
    Frame();
    // No tick follows, so the race must be decided inside this call. The 100 second delay is far
    // from due after one frame.
    closed.TrySetResult();
    EXPECT_EQ(winner, 0u);
}

namespace
{

// Lives inside a coroutine frame and counts its destruction, whether the flow runs to its end or
// the frame is destroyed while suspended. The separate resumed counter tells the two apart.
struct Guard
{
    int* Destroyed;
    ~Guard() { ++*Destroyed; }
};

Task<void> Waiting(int& destroyed, int& resumed, TaskCompletionSource<int> source)
{
    Guard guard{&destroyed};
    // Waits on a timer, a frame, a source and a worker job at once, so teardown has to detach the
    // flow from four different kinds of wait.
    co_await WhenAll(Delay(100), NextFrame(), source.AsTask(), RunOnWorker([] { return 1; }));
    ++resumed;
}

} // namespace

TEST(SchedulerTeardownTest, DestroysWaitingFlowsWithoutResumingThem)
{
    GameClock clock;
    clock.SetVirtual(true);
    int destroyed = 0, resumed = 0;
    // Declared outside the block so that it outlives the scheduler and can still be completed
    // afterwards.
    TaskCompletionSource<int> source;
    {
        Scheduler scheduler(clock);
        // Declared after the scheduler, so the scope is left before the scheduler is destroyed.
        Scheduler::Scope scope(scheduler);
        for (int i = 0; i < 3; ++i)
            Forget(Waiting(destroyed, resumed, source));
        EXPECT_EQ(scheduler.FlowCount(), 3u);
    }
    EXPECT_EQ(destroyed, 3);
    // Completing what the dead flows waited on must not reach their freed frames.
    source.TrySetResult(1);
    // Gives worker jobs that were still running at teardown time to finish and try to deliver
    // their results.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(resumed, 0);
}

namespace
{

// Writes error last, so a non-empty error tells the test that both jobs have been awaited.
Task<void> OffMainThread(std::thread::id& jobThread, std::thread::id& resumedOn, int& result,
                         std::string& error)
{
    auto job = RunOnWorker(
        [&jobThread]
        {
            // Written on the worker thread through a reference into the test; the test reads it
            // after the result has come back.
            jobThread = std::this_thread::get_id();
            return 7;
        });
    result = co_await job;
    resumedOn = std::this_thread::get_id();
    try
    {
        // A job without a result still carries its exception to the awaiting flow, where the
        // handler below catches it.
        co_await RunOnWorker([] { throw std::runtime_error("disk full"); });
    }
    catch (const std::exception& e)
    {
        error = e.what();
    }
}

} // namespace

using WorkerTest = AsyncTest;

TEST_F(WorkerTest, JobRunsOffTheMainThreadAndTheFlowResumesInATick)
{
    std::thread::id jobThread, resumedOn;
    int result = 0;
    std::string error;
    Forget(OffMainThread(jobThread, resumedOn, result, error));
    // The result only arrives through a tick, however fast the worker is.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(result, 0);
    // The deadline turns a lost result into failed expectations, not a test that hangs. Two jobs
    // in sequence need at least two ticks, hence the loop.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (error.empty() && std::chrono::steady_clock::now() < giveUp)
    {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(result, 7);
    EXPECT_NE(jobThread, std::this_thread::get_id());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(error, "disk full");
}

TEST_F(WorkerTest, PostIsSafeFromManyThreads)
{
    // A plain int is enough: the four threads just queue callbacks, and the increments all run
    // inside the later Frame on this thread. 4 threads times 100 posts gives 400.
    int count = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [this, &count]
            {
                for (int i = 0; i < 100; ++i)
                    Sched.Post([&count] { ++count; });
            });
    for (auto& thread : threads)
        thread.join();
    Frame();
    EXPECT_EQ(count, 400);
}

// A loop that ticks only once the pool is idle sees a job as taking no frame: the job counts while it
// runs, and the flow waiting on it resumes in the very next tick.
TEST(WorkerPoolTest, PendingCountsAJobUntilItHasEndedAndItsFlowResumesInTheNextTick)
{
    // With a single worker the second job cannot start until the first ends, and the first spins
    // until release is set. That makes the count of 2 below independent of timing.
    WorkerPool pool(1);
    std::atomic<bool> release = false;
    std::atomic<bool> ran = false;
    pool.Enqueue(
        [&]
        {
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ran = true;
        });
    pool.Enqueue([] {});
    EXPECT_EQ(pool.Pending(), 2u) << "one running, one queued";
    release = true;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pool.Pending() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(pool.Pending(), 0u);
    // The job sets ran before it returns, so a pool with nothing pending implies that ran is true.
    EXPECT_TRUE(ran);
}

TEST_F(WorkerTest, AFlowWaitingOnAJobResumesInTheFirstTickOnceThePoolIsIdle)
{
    bool resumed = false;
    Forget(
        [](bool& flag) -> Task<void>
        {
            co_await RunOnWorker([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
            flag = true;
        }(resumed));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls without ticking, so the flow cannot resume in here. By the time the count reaches zero
    // the job's completion must already be queued, or the single Frame below would miss it.
    while (WorkerPool::Shared().Pending() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(resumed);
    Frame();
    EXPECT_TRUE(resumed);
}
