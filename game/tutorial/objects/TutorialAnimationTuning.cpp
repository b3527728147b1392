/*
 * Looks up a pointer animation's values by name in two separate maps, so a name stored as a vector
 * is still reported missing when asked for as a float.
 */
#include "game/tutorial/objects/TutorialAnimationTuning.h"

#include "engine/core/Log.h"

namespace Cindervault::Tutorial
{

float TutorialAnimationTuning::Float(std::string_view name) const
{
    if (auto it = _floats.find(name); it != _floats.end())
        return it->second;
    Engine::Log::Error("[Tutorial] {} has no tuning value \"{}\"", _assetName, name);
    return 0;
}

Engine::Vec2 TutorialAnimationTuning::Vector(std::string_view name) const
{
    if (auto it = _vectors.find(name); it != _vectors.end())
        return it->second;
    Engine::Log::Error("[Tutorial] {} has no tuning value \"{}\"", _assetName, name);
    return {};
}

} // namespace Cindervault::Tutorial
