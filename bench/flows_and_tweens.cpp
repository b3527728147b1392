/*
 * Measures the per-frame cost of tweens and of suspended coroutines at a steady load. Each
 * benchmark first fills a manager or scheduler with work that does not finish, then times only the
 * update or tick. The item count is iterations times the load, so results read as tweens or flows
 * per second.
 */
#include "engine/async/Async.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Engine;

namespace
{

// One frame of 1,000 tweens in flight: endless yoyo loops so the count stays steady.
void BM_TweenFrame(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager tweens;
    // The vector is sized once and never grows, because the tweens below hold raw pointers to its
    // elements.
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i)
    {
        float* value = &values[i];
        // Durations run from 1 to 7 seconds by index, so the tweens do not all turn round on the
        // same frame.
        tweens.To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0 + i % 7)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state)
    {
        tweens.Update(1.0 / 60, 1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(BM_TweenFrame)->Arg(1000);

// The same number of tweens inside sequences of four parts each.
void BM_SequenceFrame(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager tweens;
    std::vector<float> values(count, 0.0f);
    // Steps by four, so 1,000 values make 250 sequences; the j < count test shortens the last one
    // when the count is not a multiple of four.
    for (std::size_t i = 0; i < count; i += 4)
    {
        auto sequence = tweens.CreateSequence();
        for (std::size_t j = i; j < i + 4 && j < count; ++j)
        {
            float* value = &values[j];
            sequence.Append(
                tweens.To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.5));
        }
        sequence.SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state)
    {
        tweens.Update(1.0 / 60, 1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(BM_SequenceFrame)->Arg(1000);

Task<void> WaitLong(double seconds)
{
    co_await Delay(seconds);
}

// The coroutine keeps a reference to the flag, not a copy, so the caller's bool must stay alive
// for as long as the flow can be resumed.
Task<void> PollForever(const bool& stop)
{
    auto stopped = WaitUntil([&stop] { return stop; });
    co_await stopped;
}

// One scheduler tick with 1,000 flows waiting on delays that do not end during the run.
void BM_WaitingDelaysTick(benchmark::State& state)
{
    GameClock clock;
    clock.SetVirtual(true);
    Scheduler scheduler(clock);
    // The scope is opened before the flows start, since Forget is not told which scheduler to use.
    Scheduler::Scope scope(scheduler);
    for (int i = 0; i < state.range(0); ++i)
        Forget(WaitLong(1e9));
    for (auto _ : state)
    {
        // The virtual clock moves by zero, so the delays stay pending however many iterations run.
        clock.Advance(0);
        scheduler.Tick();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WaitingDelaysTick)->Arg(1000);

// The same with condition waits, each asked once per tick.
void BM_WaitingConditionsTick(benchmark::State& state)
{
    Scheduler scheduler;
    Scheduler::Scope scope(scheduler);
    // Stays false throughout, so every condition is asked again on the next tick and the load does
    // not shrink.
    bool stop = false;
    for (int i = 0; i < state.range(0); ++i)
        Forget(PollForever(stop));
    for (auto _ : state)
        scheduler.Tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WaitingConditionsTick)->Arg(1000);

// Resumes once per frame, tests the flag and suspends again; unlike PollForever, the coroutine
// itself wakes each time.
Task<void> EveryFrame(const bool& stop)
{
    while (!stop)
        co_await NextFrame();
}

// 1,000 flows that each wake up every frame.
void BM_WakingFlowsTick(benchmark::State& state)
{
    Scheduler scheduler;
    Scheduler::Scope scope(scheduler);
    bool stop = false;
    for (int i = 0; i < state.range(0); ++i)
        Forget(EveryFrame(stop));
    for (auto _ : state)
        scheduler.Tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WakingFlowsTick)->Arg(1000);

} // namespace
