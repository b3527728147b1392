#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "game/battle/effects/AnimationTargetType.h"
#include "game/foundation/injection/ISceneInjectable.h"

namespace Cindervault::GameLogic::Effects
{

class AnimationTargetsManager;

// A named screen spot. It registers itself once its object has its services and releases itself when
// the object goes away, so a spot exists for the animations exactly while its panel does. It is a scene
// injectable, so the spots placed in panel and window templates are reached when the interface builds them.
class AnimationTarget : public Engine::Component, public Installers::ISceneInjectable
{
public:
    AnimationTargetType TargetType = AnimationTargetType::None;

    AnimationTarget() = default;
    explicit AnimationTarget(AnimationTargetType type) : TargetType(type) {}

    // The world position of its object.
    Engine::Vec2 Position() const;

    void Inject(Engine::Container& container) override;

protected:
    void OnDestroy() override;

private:
    AnimationTargetsManager* _animationTargetsManager = nullptr;
};

} // namespace Cindervault::GameLogic::Effects
