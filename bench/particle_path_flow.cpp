#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/battle/effects/ParticlePathFlow.h"
#include "game/battle/effects/PathComp.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

// Every allocation of the process is counted, so the bench can show that a frame of the flow makes none.
namespace
{
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
// Memory from the counting operator new above comes from malloc, so free is its match; g++ sees only the
// names and warns.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

using Cindervault::GameLogic::Effects::ParticlePathFlow;
using Cindervault::GameLogic::Effects::PathComp;

namespace
{

// 1,000 live particles streaming along a smooth circuit of 10 points, in a tube that narrows.
void BM_ParticlePathFlowFrame(benchmark::State& state)
{
    constexpr int Particles = 1000;
    Engine::Scene scene;
    Engine::ParticleSettings settings;
    settings.MaxParticles = Particles;
    Engine::ParticleSystem system(settings);

    Engine::GameObject& root = scene.CreateObject("path");
    for (int i = 0; i < 10; ++i)
    {
        const float angle = static_cast<float>(i) * 0.6283185f;
        auto& child = root.CreateChild("p");
        child.Transform().SetLocalPosition({300 * std::cos(angle), 200 * std::sin(angle)});
        child.Transform().SetRotation(static_cast<float>(i) * 36 + 90);
    }
    auto& path = root.AddComponent<PathComp>();
    path.isCircuit = true;
    path.Update_Path();
    auto& flow = root.AddComponent<ParticlePathFlow>();
    flow.SetParticleSystem(&system);
    flow.LoopFlow = true;
    flow.hasRandomStartingPoints = true;
    flow.StartWidth = 40;
    flow.EndWidth = 10;

    std::vector<Engine::Particle> particles(Particles);
    for (int i = 0; i < Particles; ++i)
    {
        particles[i].StartLifetime = 20;
        particles[i].RemainingLifetime = 20 - static_cast<float>(i % 97) * 0.2f;
        particles[i].Velocity = {60, 80};
        particles[i].RandomSeed = static_cast<uint32_t>(i * 2654435761u);
    }
    system.SetParticles(particles, Particles);
    flow.LateUpdate(); // the first frame makes the buffer

    const long long before = allocations.load();
    for (auto _ : state)
    {
        flow.LateUpdate();
        benchmark::DoNotOptimize(system.Particles().data());
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * Particles);
}

} // namespace

BENCHMARK(BM_ParticlePathFlowFrame)->Unit(benchmark::kMicrosecond);
