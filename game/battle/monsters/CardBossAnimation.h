#pragma once

#include "game/battle/cards/CardAnimationBase.h"

namespace Engine
{
class GameObject;
}

namespace Cindervault::GameLogic
{

// The boss's own entrance (a growing card back that flips to the front, with crystal and skull effects) and
// death (a swell and shake with the death effect).
class CardBossAnimation : public Cards::CardAnimationBase
{
public:
    float UpScaleValue = 1.5f;
    double UpScaleDuration = 2;
    double UpScaleInterval = 2;
    double DownScaleDuration = 0.5;
    double BackFlipDuration = 0.5;
    double FrontFlipDuration = 0.4;
    double SkullShowDelay = 0.4;
    float DeathUpScaleValue = 1.5f;
    double DeathUpScaleDuration = 1.5;
    Engine::Vec2 DeathShakeStrength{14, 10};
    double DeathDownScaleDuration = 1.5;

    void Setup(Engine::GameObject* showCrystalEffect, Engine::GameObject* showSkullEffect,
               Engine::GameObject* deathEffect);

    Engine::Task<void> AnimationIn(Cards::CardAnimationController& controller,
                                   Engine::Vec2 scaleToValue) override;
    Engine::Task<void> AnimationOut(Cards::CardAnimationController& controller) override;

private:
    Engine::GameObject* _showCrystalEffect = nullptr;
    Engine::GameObject* _showSkullEffect = nullptr;
    Engine::GameObject* _deathEffect = nullptr;
};

} // namespace Cindervault::GameLogic
