#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/battle/effects/FlyingParticleAnimationBase.h"
#include "game/foundation/GlobalEnums.h"
#include "game/foundation/injection/ISceneInjectable.h"

#include <memory>

namespace Engine
{
class Image;
}

namespace Cindervault::Libraries
{
class IconsLibrary;
}

namespace Cindervault::GameLogic::Effects
{

// One pooled flying resource icon: it shows the resource's particle icon and flies the way its animation
// says, deactivating itself (back to the pool) when it lands.
class UIFlyingParticle : public Engine::Component, public Installers::ISceneInjectable
{
public:
    UIFlyingParticle(Engine::Image* icon,
                     std::shared_ptr<const FlyingParticleAnimationBase> particleAnimation)
        : _icon(icon), _particleAnimation(std::move(particleAnimation))
    {
    }

    void Inject(Engine::Container& container) override;

    Engine::Sequence PlayParticleAnimation(GlobalEnums::ResourceType resourceType,
                                           const ParticleAnimationInfo& info);

private:
    Engine::Image* _icon;
    std::shared_ptr<const FlyingParticleAnimationBase> _particleAnimation;
    Libraries::IconsLibrary* _iconsLibrary = nullptr;
};

} // namespace Cindervault::GameLogic::Effects
