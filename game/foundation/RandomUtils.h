#pragma once

namespace Cindervault::Utils
{

// Primitive draws; all of them come from the engine's one generator, so a seeded run replays exactly.
class RandomUtils
{
public:
    // In [min, max) when maxExclude, in [min, max] otherwise; min when the range is empty.
    static int RandomInt(int min, int max, bool maxExclude);
    // In [min, max], both ends included.
    static float RandomFloat(float min, float max);
    static bool RandomBool();
    // The unit draw: [0, 1], both ends included.
    static float RandomValue();
};

} // namespace Cindervault::Utils
