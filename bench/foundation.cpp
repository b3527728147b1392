/*
 * Measures two helpers on their own: handing out and taking back pooled interface rows, and
 * picking from a weighted list. Both prepare their data before the timed loop.
 */
#include "engine/scene/Scene.h"
#include "game/foundation/RandomizationExtensions.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"
#include "game/foundation/pools/UIObjectsPool.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Cindervault::Utils;

namespace
{

class Row : public Engine::Component
{
};

// A list window refilled on every opening: hand out N rows, then free them all.
void BM_PoolRefill(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    // The command is static state shared by all pools, so it is set before InitPool and cleared
    // again at the end.
    ObjectsPoolHelper::SetInstantiateCommand([](const ObjectTemplate& prefab, Engine::GameObject& parent)
                                             { return &prefab(parent); });
    Engine::Scene scene;
    auto& parent = scene.CreateObject("list");
    UIObjectsPool<Row> pool;
    pool.InitPool(
        [](Engine::GameObject& p) -> Engine::GameObject&
        {
            auto& row = p.CreateChild("row");
            row.AddComponent<Row>();
            return row;
        },
        &parent);
    for (auto _ : state)
    {
        // Only the first pass starts with an unused pool; later ones follow a DeactivateAll that
        // freed every row.
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(pool.GetNext());
        pool.DeactivateAll();
    }
    ObjectsPoolHelper::SetInstantiateCommand({});
}
BENCHMARK(BM_PoolRefill)->Arg(16)->Arg(256);

// The room-content pick of a level with many weighted rows.
void BM_WeightedPick(benchmark::State& state)
{
    struct WeightedRow
    {
        int value;
        float chance;
    };
    std::vector<WeightedRow> rows;
    // Weights cycle from 1 to 5, so eight rows weigh 1, 2, 3, 4, 5, 1, 2, 3, which is 21 in total.
    for (int i = 0; i < state.range(0); ++i)
        rows.push_back({i, 1.0f + i % 5});
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomizationExtensions::GetRandomValue(rows));
}
BENCHMARK(BM_WeightedPick)->Arg(8)->Arg(128);

} // namespace
