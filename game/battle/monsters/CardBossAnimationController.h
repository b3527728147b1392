#pragma once

#include "game/battle/monsters/CardBossAnimation.h"
#include "game/battle/monsters/CardMonsterAnimationController.h"

#include <memory>

namespace Cindervault::GameLogic
{

// The boss card's motion: the monster's, with the boss's own entrance whatever kind is asked, and its death
// as the first out-animation after a reset (the loot's scale-out after it is the generic one).
class CardBossAnimationController : public CardMonsterAnimationController
{
public:
    struct Effects
    {
        Engine::GameObject* ShowCrystalEffect = nullptr;
        Engine::GameObject* ShowSkullEffect = nullptr;
        Engine::GameObject* DeathEffect = nullptr;
    };
    void SetBossAnimation(std::shared_ptr<CardBossAnimation> animation, const Effects& effects);

    Engine::Task<void> AnimationIn(Engine::Vec2 scaleTo, Cards::CardAnimationType animationType) override;
    Engine::Task<void> AnimationOut(Cards::CardAnimationType animationType) override;
    void ResetAnimationToDefault() override;

    bool IsOutAnimPlayed() const { return _isOutAnimPlayed; }

protected:
    void Start() override;

private:
    std::shared_ptr<CardBossAnimation> _bossAnimation;
    Effects _effects;
    bool _isOutAnimPlayed = false;
};

} // namespace Cindervault::GameLogic
