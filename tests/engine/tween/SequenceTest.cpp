/*
 * Plays tween sequences in fixed frames of a quarter second and compares, after the steps, the
 * animated values and the names that callbacks and resumed flows push into Trace. Build makes one
 * timeline with overlapping parts for the first two tests, which play it in small frames and in a
 * single long one. The others cover loops, nesting, killing and edits that the sequence refuses,
 * with smaller sequences of their own.
 */
#include "TweenTestSupport.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

using namespace Engine;

namespace
{

class SequenceTest : public TweenTest
{
protected:
    // a over [0, 1], b joined over [0, 0.5], a pause to 1.5, a callback, c over [1.5, 2.5],
    // d inserted over [0.25, 0.75] and a callback inserted at 2.
    Sequence Build()
    {
        // The name is copied into the callback, because Build has returned long before it fires.
        auto mark = [this](std::string name) { return [this, name] { Trace.push_back(name); }; };
        return Tweens.CreateSequence()
            .Append(Linear(A, 1, 1).OnComplete(mark("a")))
            .Join(Linear(B, 1, 0.5).OnComplete(mark("b")))
            .AppendInterval(0.5)
            .AppendCallback(mark("call 1.5"))
            .Append(Linear(C, 1, 1).OnComplete(mark("c")))
            .Insert(0.25, Linear(D, 1, 0.5).OnComplete(mark("d")))
            .InsertCallback(2.0, mark("call 2"))
            .OnComplete(mark("sequence"));
    }

    float A = 0, B = 0, C = 0, D = 0;
};

} // namespace

TEST_F(SequenceTest, PlacesAppendedJoinedAndInsertedPartsOnOneTimeline)
{
    auto sequence = Build();
    // The appended parts add up: 1 + 0.5 + 1. The joined and inserted ones lie inside that span
    // and add nothing.
    EXPECT_DOUBLE_EQ(sequence.FullDuration(), 2.5);
    struct Row
    {
        float A, B, C, D;
        std::vector<std::string> Fired;
    };
    // In the first row D is still 0, since it only begins at 0.25; by the third row, at 0.75, it
    // has ended.
    const Row rows[] = {
        {0.25f, 0.5f, 0, 0, {}}, {0.5f, 1, 0, 0.5f, {"b"}},
        {0.75f, 1, 0, 1, {"d"}}, {1, 1, 0, 1, {"a"}},
        {1, 1, 0, 1, {}},        {1, 1, 0, 1, {"call 1.5"}},
        {1, 1, 0.25f, 1, {}},    {1, 1, 0.5f, 1, {"call 2"}},
        {1, 1, 0.75f, 1, {}},    {1, 1, 1, 1, {"c", "sequence"}},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i)
    {
        Trace.clear();
        Step();
        const auto& row = rows[i];
        EXPECT_EQ((std::vector<float>{A, B, C, D}), (std::vector<float>{row.A, row.B, row.C, row.D}))
            << "at " << (i + 1) * Dt << " s";
        EXPECT_EQ(Trace, row.Fired) << "at " << (i + 1) * Dt << " s";
    }
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, OneLongFrameStillFiresEverythingInStartOrder)
{
    Build();
    Step(1, 10.0);
    // The order follows where parts start, not where they end: "c" runs to 2.5 but precedes "call
    // 2". Parts with the same start keep the order they were added in.
    EXPECT_EQ(Trace, (std::vector<std::string>{"a", "b", "d", "call 1.5", "c", "call 2", "sequence"}));
    EXPECT_EQ((std::vector<float>{A, B, C, D}), (std::vector<float>{1, 1, 1, 1}));
}

TEST_F(SequenceTest, LaterPartsReadTheirStartWhenTheyBeginAndLoopsReplayThem)
{
    struct Case
    {
        LoopType Type;
        std::vector<float> Values; // x after each half second
    };
    // x goes 0 -> 10 over a second, then on to 20 over a second; two loops.
    const Case cases[] = {
        {LoopType::Restart, {5, 10, 15, 0, 5, 10, 15, 20, 20}}, // a new loop begins on the boundary
        {LoopType::Yoyo, {5, 10, 15, 20, 15, 10, 5, 0, 0}},
    };
    for (const auto& c : cases)
    {
        float x = 0;
        int calls = 0;
        auto sequence = Tweens.CreateSequence()
                            .AppendCallback([&calls] { ++calls; })
                            .Append(Linear(x, 10, 1))
                            .Append(Linear(x, 20, 1))
                            .SetLoops(2, c.Type);
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.Values.size(); ++i)
        {
            Step(2);
            seen.push_back(x);
        }
        EXPECT_EQ(seen, c.Values) << "loop type " << static_cast<int>(c.Type);
        EXPECT_EQ(calls, 2) << "the callback at the start runs once per pass";
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, KillingASequenceStopsItWhereItIsAndResumesEveryWaiter)
{
    float x = 0, y = 0;
    auto first = Linear(x, 1, 1);
    auto second = Linear(y, 1, 1);
    auto sequence =
        Tweens.CreateSequence().Append(first).Append(second).OnKill([this] { Trace.push_back("kill"); });
    // The coroutine outlives this call, so it captures nothing and takes the tween and the name by
    // value; the trace it refers to belongs to the fixture.
    auto waitFor = [](Tween tween, std::vector<std::string>& trace, std::string name) -> Task<void>
    {
        co_await tween;
        trace.push_back(name);
    };
    Sched.Start(waitFor(first, Trace, "first"));
    Sched.Start(waitFor(second, Trace, "second"));
    Sched.Start(waitFor(sequence, Trace, "sequence"));
    // Five frames are 1.25 s: the first part is over and the second is a quarter through.
    Step(5);
    EXPECT_EQ(Trace, (std::vector<std::string>{"first"})) << "a part's waiter resumes when the part ends";
    sequence.Kill();
    // Checked without another step, so the waiters resume inside Kill: after the kill callback,
    // the parts' waiters before the sequence's own.
    EXPECT_EQ(Trace, (std::vector<std::string>{"first", "kill", "second", "sequence"}));
    EXPECT_FLOAT_EQ(y, 0.25f);
    Step(4);
    EXPECT_FLOAT_EQ(y, 0.25f);
    EXPECT_EQ(Sched.FlowCount(), 0u);
}

TEST_F(SequenceTest, RefusesPartsThatAlreadyPlayAndChangesAfterItBegan)
{
    LogCapture capture;
    float x = 0, y = 0;
    auto playing = Linear(x, 1, 1);
    // This frame sets the tween going on its own, and that makes the Append below refuse it and
    // log the first warning.
    Step();
    auto sequence = Tweens.CreateSequence().Append(playing);
    EXPECT_DOUBLE_EQ(sequence.FullDuration(), 0);
    sequence.Append(Linear(y, 1, 1));
    // The two are the refused tween, still on its own, and the sequence.
    EXPECT_EQ(Tweens.ActiveCount(), 2u) << "the part is played by the sequence, not on its own";
    Step();
    // The sequence has begun by now, so the interval is refused with the second warning and the
    // duration stays 1.
    sequence.AppendInterval(5);
    EXPECT_DOUBLE_EQ(sequence.FullDuration(), 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.25f);
}

TEST_F(SequenceTest, ANestedSequenceReplaysWithItsParent)
{
    float x = 0;
    int calls = 0;
    auto inner = Tweens.CreateSequence().Append(Linear(x, 1, 0.5)).AppendCallback([&calls] { ++calls; });
    auto outer = Tweens.CreateSequence().AppendInterval(0.25).Append(inner).SetLoops(2, LoopType::Restart);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i)
    {
        Step();
        seen.push_back(x);
    }
    // A pass lasts 0.75. The third frame lands on the boundary and belongs to the new pass, so x
    // shows 0 there and reaches 1 only at the end of the last pass.
    EXPECT_EQ(seen, (std::vector<float>{0, 0.5f, 0, 0, 0.5f, 1}));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}
