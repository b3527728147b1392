/*
 * Range-checks numbers from a scene file and writes only the accepted ones, so a point or
 * rectangle may take one coordinate from the file and keep the rest.
 */
#include "game/composition/SceneValuesReader.h"

#include <cmath>

namespace Cindervault::Composition
{

void SceneValuesReader::Read(const Engine::ServiceSettings& section, std::string_view key, float& value,
                             float minimum) const
{
    if (!section.Has(key))
        return;
    const double read = section.GetDouble(key, value);
    // NaN compares false with any minimum, so the finite check must catch it; a number equal to
    // the minimum passes.
    if (!std::isfinite(read) || read < minimum)
    {
        Engine::Log::Warning("[{}] \"{}\" = {} is out of range; {} is used", _name, key, read, value);
        return;
    }
    value = static_cast<float>(read);
}

Engine::Vec2 SceneValuesReader::ReadPoint(const Engine::ServiceSettings& point, Engine::Vec2 at) const
{
    Read(point, "x", at.X, -10000);
    Read(point, "y", at.Y, -10000);
    return at;
}

void SceneValuesReader::ReadRect(const Engine::ServiceSettings& section, Engine::RectF& rect) const
{
    // A position may be negative; a width or height below 0 is refused.
    Read(section, "x", rect.X, -10000);
    Read(section, "y", rect.Y, -10000);
    Read(section, "w", rect.W);
    Read(section, "h", rect.H);
}

} // namespace Cindervault::Composition
