/*
 * Dresses a pooled icon for one resource and hands its flight to the shared animation, returning
 * the sequence to the caller.
 */
#include "game/battle/effects/UIFlyingParticle.h"

#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/data/libraries/IconsLibrary.h"

namespace Cindervault::GameLogic::Effects
{

void UIFlyingParticle::Inject(Engine::Container& container)
{
    _iconsLibrary = container.TryResolve<Libraries::IconsLibrary>();
}

Engine::Sequence UIFlyingParticle::PlayParticleAnimation(GlobalEnums::ResourceType resourceType,
                                                         const ParticleAnimationInfo& info)
{
    // Without a sprite for the resource, the icon keeps the one from its last use.
    if (_icon && _iconsLibrary)
        if (auto sprite = _iconsLibrary->ResourceParticleIcons.Get(resourceType))
            _icon->SetSprite(*sprite);
    // The caller gets a sequence in any case, here an empty one that moves nothing and does not
    // carry the info's CompleteAction.
    if (!_particleAnimation)
        return Engine::TweenManager::Current().CreateSequence();
    return _particleAnimation->GetAnimation(info);
}

} // namespace Cindervault::GameLogic::Effects
