/*
 * Builds the interface layer that effects draw on: a stretched child of the given parent that
 * carries the effects manager, with a stretched child of its own for the flying icons. Build hands
 * the manager BuildFlyingParticle as its pool's template, so the icons come out with the same
 * image set-up and one shared flight.
 */
#include "game/battle/effects/EffectsSceneObjects.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/battle/effects/FlyingParticleAnimationCurved.h"
#include "game/battle/effects/UIFlyingParticle.h"

#include <memory>

namespace Cindervault::GameLogic::Effects
{

namespace
{

constexpr float FlyingIconSize = 72;

std::shared_ptr<const FlyingParticleAnimationBase> SharedFlight()
{
    // Made on first use and shared from then on, which works because GetAnimation is const and
    // keeps nothing about a single flight.
    static const auto flight = std::make_shared<const FlyingParticleAnimationCurved>();
    return flight;
}

} // namespace

EffectsSceneObjects EffectsSceneObjects::Build(Engine::GameObject& parent, const Engine::GameObject* before)
{
    Engine::GameObject& layer = parent.CreateChild("Effects");
    layer.Transform().Stretch();
    // A sibling index counts only among children of one parent, so a `before` from elsewhere
    // leaves the layer last.
    if (before != nullptr && before->Parent() == &parent)
        layer.SetSiblingIndex(before->GetSiblingIndex());
    EffectsSceneObjects objects;
    objects.Manager = &layer.AddComponent<EffectsManager>();
    Engine::GameObject& icons = layer.CreateChild("FlyingParticles");
    icons.Transform().Stretch();
    objects.Manager->InitParticlesPool(&BuildFlyingParticle, &icons);
    return objects;
}

Engine::GameObject& EffectsSceneObjects::BuildFlyingParticle(Engine::GameObject& parent)
{
    Engine::GameObject& object = parent.CreateChild("FlyingParticle");
    object.Transform().SetSizeDelta({FlyingIconSize, FlyingIconSize});
    auto& icon = object.AddComponent<Engine::Image>();
    // An icon passing over a button must not take the pointer from it.
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    object.AddComponent<UIFlyingParticle>(&icon, SharedFlight());
    return object;
}

} // namespace Cindervault::GameLogic::Effects
