/*
 * Turns draws from RandomUtils into game results: a percentage roll, a number between two string
 * bounds and a world point inside a rectangle.
 */
#include "game/foundation/RandomizationExtensions.h"

#include "engine/core/Random.h"
#include "engine/scene/RectTransform.h"
#include "game/foundation/BalanceConverterExtensions.h"

#include <cmath>

namespace Cindervault::Utils
{

bool RandomizationExtensions::GetRandomSuccess(float chance)
{
    // A roll of 25 passes and one of 25.1 fails at a chance of 25; a negative chance never passes.
    return RandomUtils::RandomFloat(0.0f, 100.0f) <= chance;
}

std::string RandomizationExtensions::GetRandomValue(const std::vector<std::string>& valueMinMax)
{
    if (valueMinMax.size() < 2)
        throw std::invalid_argument("A random value range needs two numbers");
    const double min = std::fabs(BalanceConverterExtensions::GetNumberIncludingPrefix(valueMinMax[0]));
    const double max = std::fabs(BalanceConverterExtensions::GetNumberIncludingPrefix(valueMinMax[1]));
    // Bounds of 10 and 20 with a draw of 0.25 give 12.5. Reversed bounds work too, since the
    // difference turns negative.
    const double value = min + (max - min) * static_cast<double>(RandomUtils::RandomValue());
    const std::string normalised =
        BalanceConverterExtensions::CheckPrefix(BalanceConverterExtensions::FormatNumber(value));
    return BalanceConverterExtensions::RoundNumberWithPrefix(normalised, "0.##");
}

Engine::Vec2
RandomizationExtensions::GetRandomPointInRectTransform(const Engine::RectTransform& rectTransform,
                                                       float offset)
{
    const Engine::RectF rect = rectTransform.Rect();
    // With X 10, W 100 and offset 5 the draw runs from 15 to 105, in local space.
    const float x = RandomUtils::RandomFloat(rect.X + offset, rect.X + rect.W - offset);
    const float y = RandomUtils::RandomFloat(rect.Y + offset, rect.Y + rect.H - offset);
    return rectTransform.LocalToWorld({x, y});
}

} // namespace Cindervault::Utils
