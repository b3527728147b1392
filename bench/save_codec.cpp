/*
 * Measures turning the profile and card records into file bytes and back. Two templates hold the
 * timed loops, and each benchmark only supplies a record and, for reading, the loader to call. The
 * reading side makes its input with the same Serialize that the writing side times.
 */
#include "SaveBenchFixtures.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>

using namespace Cindervault::SaveLoadLogic;
using namespace Cindervault::GlobalEnums;
using SaveBench::FullCards;

namespace
{

// The codec's profile also carries an energy upgrade, so every attribute kind is in the file.
ProfileSaveData FullProfile()
{
    auto profile = SaveBench::LateGameProfile();
    profile.AddAttributeUpgradeSave(PlayerAttributeType::Energy, "40");
    return profile;
}

template <typename Record> void RunSerialize(benchmark::State& state, const Record& record)
{
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        // The result is created and destroyed within each pass, so both are in the timing; its
        // size is copied out because it does not outlive the pass.
        auto file = Serialize(record);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

// Both records arrive as the same kind of byte span, so the caller passes the loader in.
template <typename Record, typename Reader>
void RunDeserialize(benchmark::State& state, const Record& record, Reader read)
{
    auto file = Serialize(record);
    for (auto _ : state)
    {
        auto loaded = read(std::span<const std::uint8_t>(file));
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}

void BM_SerializeProfile(benchmark::State& state)
{
    RunSerialize(state, FullProfile());
}
BENCHMARK(BM_SerializeProfile);

void BM_DeserializeProfile(benchmark::State& state)
{
    RunDeserialize(state, FullProfile(), [](auto bytes) { return DeserializeProfile(bytes); });
}
BENCHMARK(BM_DeserializeProfile);

void BM_SerializeCards(benchmark::State& state)
{
    RunSerialize(state, FullCards());
}
BENCHMARK(BM_SerializeCards);

void BM_DeserializeCards(benchmark::State& state)
{
    RunDeserialize(state, FullCards(), [](auto bytes) { return DeserializePlayerCards(bytes); });
}
BENCHMARK(BM_DeserializeCards);

} // namespace
