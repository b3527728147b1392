#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace Engine
{

// The process-wide random generator. Every draw of the game goes through it so that one seed (`--seed`)
// reproduces a whole run. Safe to call from any thread, though a reproducible run needs the draws to happen
// in a fixed order, which in practice means the main thread.
class Random
{
public:
    // Without a call to Seed the generator starts from a seed taken from the system.
    static void Seed(std::uint64_t seed);

    // Uniform in [0, 1]; both 0 and 1 can come out.
    static float Value();

    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);

    // Uniform in [min, max], both ends included (also when min > max: the result lies between them).
    static float Range(float min, float max);

    // Uniform over the disc of radius 1 around the origin.
    static Vec2 InsideUnitCircle();

    // The next draws consume these 64-bit words before the generator's own, so a test can drive a draw to
    // the extreme words it would otherwise meet once in billions. A draw that rejects a word moves on to the
    // next one, and once the words run out the seeded sequence continues where it was.
    static void QueueRawWordsForTesting(std::vector<std::uint64_t> words);
};

} // namespace Engine
