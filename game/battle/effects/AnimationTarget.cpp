/*
 * Ties a spot to the shared registry: injection finds the manager and registers the spot, and
 * destruction releases it again through the pointer kept from injection.
 */
#include "game/battle/effects/AnimationTarget.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/battle/effects/AnimationTargetsManager.h"

namespace Cindervault::GameLogic::Effects
{

Engine::Vec2 AnimationTarget::Position() const
{
    return Transform().WorldPosition();
}

void AnimationTarget::Inject(Engine::Container& container)
{
    _animationTargetsManager = &container.Resolve<AnimationTargetsManager>();
    _animationTargetsManager->RegisterAnimationTarget(*this);
}

void AnimationTarget::OnDestroy()
{
    // Null when the object goes away before injection has run.
    if (_animationTargetsManager != nullptr)
        _animationTargetsManager->ReleaseAnimationTarget(*this);
}

} // namespace Cindervault::GameLogic::Effects
