/*
 * Starts flows that each wait on a cancellation token and reads back the string they write:
 * "canceled" if the wait threw OperationCanceled, "ended" if it finished, empty while still
 * suspended. Forget runs a flow up to its first suspension, and Cancel resumes the waiting flow
 * before it returns, so most checks here need no tick. The strings are locals held by reference,
 * so a flow must end before its string goes out of scope.
 */
#include "AsyncTestSupport.h"

#include "engine/async/Async.h"
#include "engine/core/Log.h"

#include <string>

using namespace Engine;

namespace
{

enum class Kind
{
    NextFrame,
    Delay,
    DelayUnscaled,
    WaitUntil,
    WaitWhile,
    Completion
};

// Token and source are taken by value so that they live in the coroutine frame; outcome stays a
// reference into the test.
Task<void> Wait(Kind kind, CancellationToken token, TaskCompletionSource<int> source, std::string& outcome)
{
    try
    {
        switch (kind)
        {
        case Kind::NextFrame:
            co_await NextFrame(token);
            break;
        case Kind::Delay:
            co_await Delay(10, token);
            break;
        case Kind::DelayUnscaled:
            co_await DelayUnscaled(10, token);
            break;
        case Kind::WaitUntil:
            // The condition never holds, so the token is the one thing that can end this wait;
            // WaitWhile below mirrors it.
            co_await WaitUntil([] { return false; }, token);
            break;
        case Kind::WaitWhile:
            co_await WaitWhile([] { return true; }, token);
            break;
        case Kind::Completion:
            co_await source.Wait(token);
            break;
        }
        outcome = "ended";
    }
    catch (const OperationCanceled&)
    {
        outcome = "canceled";
    }
}

} // namespace

using CancellationTest = AsyncTest;

TEST_F(CancellationTest, EveryWaitThrowsOperationCanceledAtOnce)
{
    for (Kind kind : {Kind::NextFrame, Kind::Delay, Kind::DelayUnscaled, Kind::WaitUntil, Kind::WaitWhile,
                      Kind::Completion})
    {
        CancellationSource source;
        CancellationSource other;
        TaskCompletionSource<int> completion;
        std::string outcome, bystander;
        Forget(Wait(kind, source.Token(), completion, outcome));
        Forget(Wait(kind, other.Token(), completion, bystander));
        EXPECT_EQ(outcome, "");
        source.Cancel();
        EXPECT_EQ(outcome, "canceled") << "kind " << static_cast<int>(kind);
        EXPECT_EQ(bystander, "") << "another source's wait goes on";
        // Repeating the cancel must do nothing. Canceling the other source then ends the
        // bystander, which brings both counts to zero while its string still exists.
        source.Cancel();
        other.Cancel();
        EXPECT_EQ(Sched.WaitingCount(), 0u);
        EXPECT_EQ(Sched.FlowCount(), 0u);
    }
}

TEST_F(CancellationTest, AnAlreadyCancelledTokenThrowsWithoutSuspending)
{
    CancellationSource source;
    source.Cancel();
    std::string outcome;
    // The empty braces make a default source, which the Delay branch never touches. No tick runs
    // before the check.
    Forget(Wait(Kind::Delay, source.Token(), {}, outcome));
    EXPECT_EQ(outcome, "canceled");
}

TEST_F(CancellationTest, ACancelledForgottenFlowIsNotAnError)
{
    LogCapture capture;
    CancellationSource source;
    // The token is a parameter, not a capture: the closure dies at the end of this statement,
    // while parameters live on in the frame.
    Forget([](CancellationToken token) -> Task<void> { co_await Delay(5, token); }(source.Token()));
    source.Cancel();
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    EXPECT_EQ(Sched.FlowCount(), 0u);
}

TEST_F(CancellationTest, AWaitThatEndedNormallyIgnoresALaterCancel)
{
    CancellationSource source;
    std::string outcome;
    Forget(Wait(Kind::NextFrame, source.Token(), {}, outcome));
    Frame();
    EXPECT_EQ(outcome, "ended");
    source.Cancel();
    EXPECT_EQ(outcome, "ended");
}
