#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace Engine
{
class RectTransform;
}

namespace Cindervault::GameLogic::Effects
{

// One flight of a resource icon, filled in by the caller: from where to where (world positions), after
// how long, and what runs when the icon lands. The effects manager sets Particle to each pooled icon.
class ParticleAnimationInfo
{
public:
    Engine::RectTransform* Particle = nullptr;
    Engine::Vec2 StartPosition;
    Engine::Vec2 DestinationPosition;
    float Interval = 0;
    std::function<void()> CompleteAction;
};

} // namespace Cindervault::GameLogic::Effects
