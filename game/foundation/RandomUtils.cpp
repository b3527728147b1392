#include "game/foundation/RandomUtils.h"

#include "engine/core/Random.h"

#include <limits>

namespace Cindervault::Utils
{

int RandomUtils::RandomInt(int min, int max, bool maxExclude)
{
    if (maxExclude)
        return Engine::Random::Range(min, max);
    // max + 1 would overflow; the draw is then one below the top, a bias of one value in four billion.
    if (max == std::numeric_limits<int>::max())
        return Engine::Random::Range(min, max);
    return Engine::Random::Range(min, max + 1);
}

float RandomUtils::RandomFloat(float min, float max)
{
    return Engine::Random::Range(min, max);
}

bool RandomUtils::RandomBool()
{
    return Engine::Random::Range(0, 2) != 0;
}

float RandomUtils::RandomValue()
{
    return Engine::Random::Value();
}

} // namespace Cindervault::Utils
