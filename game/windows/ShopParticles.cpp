/*
 * Fires one resource-changed signal per call, tied to the landing of the first icon in a staggered
 * flight or sent at once when nothing can fly.
 */
#include "game/windows/ShopParticles.h"

#include "engine/scene/RectTransform.h"
#include "engine/signals/SignalBus.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/foundation/signals/PlayerSignals.h"

#include <functional>

namespace Cindervault::UI
{

void ShopParticles::Fly(GameLogic::Effects::EffectsManager* effects, Engine::SignalBus* bus,
                        GlobalEnums::ResourceType resource, const std::string& amount,
                        Engine::RectTransform* start, Engine::RectTransform& fallbackStart,
                        GameLogic::Effects::AnimationTargetType target, int count, float interval)
{
    // Captured by value because the callback runs after Fly has returned; the bus is a bare
    // pointer and has to outlive the flight.
    auto landed = [bus, resource, amount]
    {
        if (bus)
            bus->Fire(GameEvents::ResourceChangedSignal(resource, amount, true));
    };
    if (!effects)
    {
        landed();
        return;
    }
    const Engine::Vec2 from = start ? start->WorldPosition() : fallbackStart.WorldPosition();
    // With an interval of 0.12 the delays are 0, 0.12 and 0.24. Only icon 0 carries the callback,
    // so count must be at least 1 for the signal to go out.
    for (int i = 0; i < count; ++i)
        effects->ShowFlyingParticleToTarget(resource, 1, from, target, static_cast<float>(i) * interval,
                                            i == 0 ? std::function<void()>(landed) : std::function<void()>(),
                                            {});
}

} // namespace Cindervault::UI
