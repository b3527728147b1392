#include "engine/core/Random.h"

#include <cmath>
#include <deque>
#include <mutex>
#include <random>

namespace Engine
{
namespace
{

// 2^24: a float carries 24 significant bits, so k / 2^24 for k in [0, 2^24] is exact for every k.
constexpr std::uint64_t UnitSteps = std::uint64_t{1} << 24;

std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

// xoshiro256**: fast, small state, and the same sequence on every platform (unlike the standard
// library's distributions, whose output is implementation-defined).
class Generator
{
public:
    Generator()
    {
        std::random_device device;
        Seed((std::uint64_t{device()} << 32) ^ device());
    }

    void Seed(std::uint64_t seed)
    {
        for (auto& word : _state)
            word = SplitMix64(seed);
        _queued.clear();
    }

    std::uint64_t Next()
    {
        if (!_queued.empty())
        {
            auto word = _queued.front();
            _queued.pop_front();
            return word;
        }
        const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
        const std::uint64_t t = _state[1] << 17;
        _state[2] ^= _state[0];
        _state[3] ^= _state[1];
        _state[1] ^= _state[2];
        _state[0] ^= _state[3];
        _state[2] ^= t;
        _state[3] = RotateLeft(_state[3], 45);
        return result;
    }

    // Unbiased integer in [0, bound) (Lemire's multiply-and-reject), bound > 0.
    std::uint64_t Below(std::uint64_t bound)
    {
        const std::uint64_t threshold = (0 - bound) % bound;
        for (;;)
        {
            const unsigned __int128 product = static_cast<unsigned __int128>(Next()) * bound;
            if (static_cast<std::uint64_t>(product) >= threshold)
                return static_cast<std::uint64_t>(product >> 64);
        }
    }

    // k / 2^24 with k uniform in [0, 2^24]: the top 25 bits of a word, rejecting the values above 2^24.
    float Unit()
    {
        for (;;)
        {
            const std::uint64_t k = Next() >> 39;
            if (k <= UnitSteps)
                return static_cast<float>(k) / static_cast<float>(UnitSteps);
        }
    }

    // Uniform in [0, 1) with 53 bits, for the disc, where the closed end does not matter.
    double Unit53() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    void Queue(const std::vector<std::uint64_t>& words)
    {
        _queued.insert(_queued.end(), words.begin(), words.end());
    }

private:
    std::uint64_t _state[4];
    std::deque<std::uint64_t> _queued;
};

struct Shared
{
    std::mutex Mutex;
    Generator Gen;
};

Shared& State()
{
    static Shared shared;
    return shared;
}

} // namespace

void Random::Seed(std::uint64_t seed)
{
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    s.Gen.Seed(seed);
}

float Random::Value()
{
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    return s.Gen.Unit();
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(s.Gen.Below(span)));
}

float Random::Range(float min, float max)
{
    const float t = Value();
    // std::lerp returns exactly max at t == 1 and stays monotonic; in double the rounding back to float can
    // only land on a float between the two ends, since both ends are floats themselves.
    return static_cast<float>(
        std::lerp(static_cast<double>(min), static_cast<double>(max), static_cast<double>(t)));
}

Vec2 Random::InsideUnitCircle()
{
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    for (;;)
    {
        const auto x = static_cast<float>(s.Gen.Unit53() * 2.0 - 1.0);
        const auto y = static_cast<float>(s.Gen.Unit53() * 2.0 - 1.0);
        if (x * x + y * y <= 1.0f)
            return Vec2{x, y};
    }
}

void Random::QueueRawWordsForTesting(std::vector<std::uint64_t> words)
{
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    s.Gen.Queue(words);
}

} // namespace Engine
