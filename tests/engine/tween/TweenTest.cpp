/*
 * Tests easing curves, single tweens, and flows that await them. The fixture's Step advances time
 * by a number of frames, a quarter second long unless stated, and its scheduler runs the waiting
 * coroutines. Most tests animate a local float, step, then compare the value with callback entries
 * in Trace or with counters. Much of the rest is about endings: who is told and in what order when
 * a tween finishes, is killed, loses its owner or its manager, or when the waiting flow is
 * cancelled or destroyed first.
 */
#include "TweenTestSupport.h"

#include "engine/async/Async.h"
#include "engine/core/Log.h"

#include <cmath>
#include <memory>
#include <stdexcept>

using namespace Engine;

TEST(EaseTest, EveryCurveStartsAtZeroAndLandsOnOne)
{
    // Walks the enumerators by number, so a curve is covered only if it is declared between Linear
    // and InOutBounce.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e)
    {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5) << "ease " << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5) << "ease " << e;
    }
    struct Case
    {
        Ease Kind;
        float T, Expected;
    };
    // The values follow from the formulas: OutQuad at a half is 1 - 0.5², InOutQuad at a quarter
    // is 2 x 0.25², and OutQuint at a half is 1 - 0.5⁵ = 0.96875.
    const Case cases[] = {{Ease::Linear, 0.3f, 0.3f},    {Ease::InQuad, 0.5f, 0.25f},
                          {Ease::OutQuad, 0.5f, 0.75f},  {Ease::InOutQuad, 0.25f, 0.125f},
                          {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutSine, 0.5f, 0.70711f},
                          {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutQuint, 0.5f, 0.96875f}};
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.Kind, c.T), c.Expected, 1e-4) << "ease " << static_cast<int>(c.Kind);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "back overshoots";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndDelayHoldsTheStart)
{
    float value = 2;
    Tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0).SetDelay(0.5);
    Step();
    EXPECT_EQ(value, 2);
    value = 0; // the start is read when the tween starts, after its delay
    Step(3);
    // Half a second into the tween OutQuad gives 0.75, and 0.75 x 4 = 3. A start read at creation,
    // when the value was 2, would give 3.5.
    EXPECT_FLOAT_EQ(value, 3.0f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(Tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, SinglePrecisionDurationsEndOnTheFrameTheyMean)
{
    // As a double 0.1f is slightly more than 0.1, which is six of these frames. A plain comparison
    // would need a seventh frame, so the end must tolerate float rounding, but not so much that
    // 0.1001 ends early too.
    constexpr double Frame = 1.0 / 60;
    struct Case
    {
        const char* Name;
        double Delay, Duration;
        bool InSequence;
        int Frames;
    };
    const Case cases[] = {
        {"0.1f", 0, 0.1f, false, 6},
        {"0.35f", 0, 0.35f, false, 21},
        {"delay 0.1f then 0.25f", 0.1f, 0.25f, false, 21},
        {"a third", 0, 1.0f / 3, false, 20},
        {"longer than six frames", 0, 0.1001, false, 7},
        {"0.1f, then a callback, in a sequence", 0, 0.1f, true, 6},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        float value = 0;
        int completions = 0, callbacks = 0;
        auto tween = Linear(value, 1, c.Duration).SetDelay(c.Delay);
        if (c.InSequence)
            Tweens.CreateSequence()
                .Append(tween)
                .AppendCallback([&] { ++callbacks; })
                .OnComplete([&] { ++completions; });
        else
            tween.OnComplete([&] { ++completions; });
        // Stops one frame short to show that the tween is not ended early; the single step after
        // it must then complete it with the exact end value.
        Step(c.Frames - 1, Frame, Frame);
        EXPECT_EQ(completions, 0);
        EXPECT_LT(value, 1);
        Step(1, Frame, Frame);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(value, 1);
        // Further frames must not complete the tween a second time.
        Step(3, Frame, Frame);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(callbacks, c.InSequence ? 1 : 0);
        EXPECT_EQ(Tweens.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, LoopsRestartOrYoyo)
{
    struct Case
    {
        int Loops;
        LoopType Type;
        std::vector<float> Values; // after each quarter second, from 0 to 1 over one second
        bool Ended;
    };
    // With Restart a boundary frame already shows the next pass, so the fourth value is 0 and only
    // the last pass ends on 1. With Yoyo the even pass runs back, and two loops end at the start.
    // A count of -1 loops without end.
    const Case cases[] = {
        {2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1, 1}, true},
        {2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0}, true},
        {-1, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f}, false},
    };
    for (const auto& c : cases)
    {
        float value = 0;
        int completions = 0;
        auto tween = Linear(value, 1, 1).SetLoops(c.Loops, c.Type).OnComplete([&] { ++completions; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.Values.size(); ++i)
        {
            Step();
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.Values) << "loops " << c.Loops;
        EXPECT_EQ(tween.IsActive(), !c.Ended);
        EXPECT_EQ(completions, c.Ended ? 1 : 0);
        // The endless case is still playing here and writes to value, which goes out of scope with
        // this iteration.
        tween.Kill();
    }
}

TEST_F(TweenTest, EndingsRunTheirCallbacksInOrder)
{
    enum class End
    {
        Natural,
        Kill,
        KillComplete,
        Complete
    };
    struct Case
    {
        End How;
        int Loops;
        std::vector<std::string> Trace;
        float Value;
    };
    // Completing early jumps to the end value with one more update before the complete callback.
    // An endless tween has no end to jump to: Kill(true) then acts as a plain kill, and Complete
    // does nothing, so the flow is still waiting when the trace is compared.
    const Case cases[] = {
        {End::Natural, 1, {"update", "update", "update", "update", "complete", "kill", "resumed"}, 1},
        {End::Kill, 1, {"update", "kill", "resumed"}, 0.25f},
        {End::KillComplete, 1, {"update", "update", "complete", "kill", "resumed"}, 1},
        {End::Complete, 1, {"update", "update", "complete", "kill", "resumed"}, 1},
        {End::KillComplete, -1, {"update", "kill", "resumed"}, 0.25f},
        {End::Complete, -1, {"update"}, 0.25f},
    };
    for (const auto& c : cases)
    {
        Trace.clear();
        float value = 0;
        auto tween = Linear(value, 1, 1)
                         .SetLoops(c.Loops)
                         .OnUpdate([this] { Trace.push_back("update"); })
                         .OnComplete([this] { Trace.push_back("complete"); })
                         .OnKill([this] { Trace.push_back("kill"); });
        // The lambda is a temporary that is gone before the flow resumes, so it has no captures
        // and receives what it needs as parameters, which the coroutine keeps.
        Sched.Start(
            [](Tween awaited, std::vector<std::string>& trace) -> Task<void>
            {
                co_await awaited;
                trace.push_back("resumed");
            }(tween, Trace));
        Step();
        if (c.How == End::Natural)
            Step(5);
        else if (c.How == End::Kill)
            tween.Kill();
        else if (c.How == End::KillComplete)
            tween.Kill(true);
        else
            tween.Complete();
        // No frame passes between the ending call and this check, so the callbacks and the resumed
        // flow must have run inside that call.
        EXPECT_EQ(Trace, c.Trace) << "case " << static_cast<int>(c.How) << " loops " << c.Loops;
        EXPECT_FLOAT_EQ(value, c.Value);
        // Ends the tween that Complete left running; what this adds to Trace comes after the
        // comparison.
        tween.Kill();
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale)
{
    float scaled = 0, unscaled = 0;
    Linear(scaled, 1, 1);
    Linear(unscaled, 1, 1).SetUpdate(true);
    // The last two arguments are the scaled and the unscaled frame time: game time stands still
    // while real time goes on, and SetUpdate(true) makes a tween follow the latter.
    Step(2, 0.0, Dt);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, FromSetsTheStartAtOnceAndCountHandsOutSteps)
{
    float value = 5;
    Linear(value, 1, 1).From(0);
    EXPECT_EQ(value, 0) << "applied before the first frame";
    Step();
    EXPECT_FLOAT_EQ(value, 0.25f);

    std::vector<int> counted;
    Tweens.Count(0, 100, 1.0, [&](int v) { counted.push_back(v); }).SetEase(Ease::Linear);
    Step(4);
    EXPECT_EQ(counted, (std::vector<int>{25, 50, 75, 100}));

    Vec2 position{0, 0};
    Tweens.To<Vec2>([&] { return position; }, [&](Vec2 p) { position = p; }, Vec2{8, -4}, 1.0)
        .SetEase(Ease::Linear);
    Step(2);
    EXPECT_EQ(position, (Vec2{4, -2}));
}

TEST_F(TweenTest, KillTargetKillsOnlyThatTargetsTweens)
{
    // Only the addresses of these matter: they are the keys that group the tweens.
    int card = 0, other = 0;
    float a = 0, b = 0, c = 0;
    Linear(a, 1, 1).SetTarget(&card);
    Linear(b, 1, 1).SetTarget(&card);
    auto kept = Linear(c, 1, 1).SetTarget(&other);
    Step();
    // Passing true completes the tweens before they go, which is why a and b land on 1. The result
    // is the number killed.
    EXPECT_EQ(Tweens.KillTarget(&card, true), 2u);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Tweens.KillTarget(&card), 0u);
}

// A kill whose callback kills other tweens (a flow resumed by it hides something else) must still reach
// every tween of its own target, and never reads past the shortened list.
TEST_F(TweenTest, KillingFromAKillCallbackStillKillsEveryTweenOfTheTarget)
{
    int card = 0, other = 0;
    float a = 0, b = 0, c = 0, d = 0;
    Linear(a, 1, 1).SetTarget(&card).OnKill([this, &other] { Tweens.KillTarget(&other); });
    Linear(b, 1, 1).SetTarget(&other);
    Linear(c, 1, 1).SetTarget(&other);
    auto last = Linear(d, 1, 1).SetTarget(&card);
    Step();
    // Killing the first tween removes b's and c's from the list in the middle of the pass. The
    // pass must still find the last one, and the result counts only the two tweens of card.
    EXPECT_EQ(Tweens.KillTarget(&card), 2u);
    EXPECT_FALSE(last.IsActive());
    EXPECT_EQ(Tweens.ActiveCount(), 0u);
    // Here the callback starts a KillAll inside the outer KillAll, so the inner call empties the
    // list that the outer one is working through.
    Linear(a, 2, 1).SetTarget(&card).OnKill([this] { Tweens.KillAll(); });
    Linear(b, 2, 1);
    auto third = Linear(c, 2, 1);
    Tweens.KillAll();
    EXPECT_FALSE(third.IsActive());
    EXPECT_EQ(Tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ALinkedTweenDiesSilentlyWithItsOwner)
{
    auto owner = std::make_shared<float>(0.0f);
    // The getter and setter hold a weak pointer because a shared one would keep the owner alive
    // and the link would not expire. They dereference it unchecked, so the tween must not sample
    // or write once the owner is gone.
    std::weak_ptr<float> watch = owner;
    bool resumed = false;
    auto tween =
        Tweens
            .To<float>([watch] { return *watch.lock(); }, [watch](float v) { *watch.lock() = v; }, 1.0f, 1.0)
            .SetLink(owner)
            .OnUpdate([this] { Trace.push_back("update"); })
            .OnKill([this] { Trace.push_back("kill"); });
    Sched.Start(
        [](Tween awaited, bool& done) -> Task<void>
        {
            co_await awaited;
            done = true;
        }(tween, resumed));
    Step();
    owner.reset();
    Step();
    // The missing "kill" entry is the point: the kill callback might use the owner, so it is
    // skipped, while the flow awaiting the tween is still resumed.
    EXPECT_EQ(Trace, (std::vector<std::string>{"update"})) << "nothing reaches the gone owner";
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(resumed);
}

TEST_F(TweenTest, AHandleOutlivesItsTweenAndItsManager)
{
    Tween handle;
    bool resumed = false;
    {
        // The block ends the manager's life while its tween is still playing and a flow is waiting
        // for it.
        TweenManager local;
        float value = 0;
        handle = local.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0);
        Sched.Start(
            [](Tween awaited, bool& done) -> Task<void>
            {
                co_await awaited;
                done = true;
            }(handle, resumed));
    }
    EXPECT_FALSE(handle.IsActive());
    // With the manager gone these calls have no effect, and the setters still return a handle that
    // can be chained.
    handle.Kill(true);
    handle.SetEase(Ease::OutBack).SetLoops(3);
    EXPECT_FALSE(resumed) << "a flow is not resumed from a manager's destructor";
    // The flow stays suspended and remains counted by the scheduler.
    EXPECT_EQ(Sched.FlowCount(), 1u);
}

TEST_F(TweenTest, CancellingTheWaitLeavesTheTweenPlaying)
{
    float value = 0;
    auto tween = Linear(value, 1, 1);
    CancellationSource cancel;
    std::string outcome;
    Sched.Start(
        [](Tween awaited, CancellationToken token, std::string& out) -> Task<void>
        {
            try
            {
                // Cancelling ends only this wait, by throwing OperationCanceled into the flow; the
                // tween knows nothing of it.
                co_await awaited.AwaitCompletion(token);
                out = "ended";
            }
            catch (const OperationCanceled&)
            {
                out = "canceled";
            }
        }(tween, cancel.Token(), outcome));
    Step();
    cancel.Cancel();
    // Read straight after Cancel, without a step: the flow resumes inside that call.
    EXPECT_EQ(outcome, "canceled");
    EXPECT_TRUE(tween.IsActive());
    Step(3);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn)
{
    LogCapture capture;
    float value = 0;
    // Throws on every update, so reaching 1 shows that a failing callback neither stops the tween
    // nor escapes from the frame.
    auto tween = Linear(value, 1, 1).OnUpdate([] { throw std::runtime_error("bad update"); });
    Step(4);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad update"));
    EXPECT_FALSE(tween.IsActive());
}

namespace
{

Task<void> Choreography(TweenManager& tweens, float& x, float& y, const GameClock& clock,
                        std::vector<double>& marks)
{
    // The tweens work on references, so x, y, the clock and the marks must outlive the flow; the
    // test keeps them in its own body.
    auto slide = tweens.To<float>([&x] { return x; }, [&x](float v) { x = v; }, 1.0f, 1.0);
    co_await slide;
    marks.push_back(clock.Time());
    co_await Delay(0.5);
    marks.push_back(clock.Time());
    auto fadeX = tweens.To<float>([&x] { return x; }, [&x](float v) { x = v; }, 0.0f, 0.5);
    auto fadeY = tweens.To<float>([&y] { return y; }, [&y](float v) { y = v; }, 1.0f, 1.0);
    // Ends with the longer of the two, so the last mark comes a full second after the second one,
    // not half a second.
    co_await WhenAll(fadeX, fadeY);
    marks.push_back(clock.Time());
}

} // namespace

TEST_F(TweenTest, FlowsChainTweensAndDelaysFrameByFrame)
{
    GameClock clock;
    // With a virtual clock a frame has a fixed length whatever Advance is given. At half speed it
    // adds 0.125 s of game time.
    clock.SetVirtual(true, Dt);
    clock.SetTimeScale(0.5);
    GameClock::Scope clockScope(clock);
    Scheduler scheduler(clock);
    Scheduler::Scope scope(scheduler);
    float x = 0, y = 0;
    std::vector<double> marks;
    scheduler.Start(Choreography(Tweens, x, y, clock, marks));
    // The application's order: time, flows, then tweens.
    for (int frame = 0; frame < 40 && marks.size() < 3; ++frame)
    {
        clock.Advance(0);
        scheduler.Tick();
        Tweens.Update(clock);
    }
    EXPECT_EQ(marks, (std::vector<double>{1.0, 1.5, 2.5})) << "game time, at half speed";
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
}

TEST_F(TweenTest, AFlowTornDownWhileAwaitingATweenIsNotResumedLater)
{
    float value = 0;
    bool resumed = false;
    auto tween = Linear(value, 1, 1).OnComplete([this] { Trace.push_back("complete"); });
    {
        // Destroyed at the end of the block together with the waiting flow. The tween must drop
        // that waiter, or its own end would resume a coroutine that no longer exists.
        Scheduler doomed;
        doomed.Start(
            [](Tween awaited, bool& done) -> Task<void>
            {
                co_await awaited;
                done = true;
            }(tween, resumed));
    }
    Step(4);
    // The tween itself is unaffected and completes on its fourth frame.
    EXPECT_EQ(Trace, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(resumed);
}
