#pragma once

#include "game/battle/effects/AnimationTargetType.h"
#include "game/foundation/GlobalEnums.h"

#include <string>

namespace Engine
{
class SignalBus;
class RectTransform;
} // namespace Engine
namespace Cindervault::GameLogic::Effects
{
class EffectsManager;
}

namespace Cindervault::UI
{

// The icons a shop pack sends to the shop's own counter: count of them, interval seconds apart, the first
// to land telling the counters of the gain (at once when there are no effects to fly them).
class ShopParticles
{
public:
    static void Fly(GameLogic::Effects::EffectsManager* effects, Engine::SignalBus* bus,
                    GlobalEnums::ResourceType resource, const std::string& amount,
                    Engine::RectTransform* start, Engine::RectTransform& fallbackStart,
                    GameLogic::Effects::AnimationTargetType target, int count, float interval);
};

} // namespace Cindervault::UI
