/*
 * Sends the boss card's entrance and its first exit to a boss animation and other exits to the
 * monster controller. One flag chooses between the exits, and a reset clears it for the next
 * fight.
 */
#include "game/battle/monsters/CardBossAnimationController.h"

namespace Cindervault::GameLogic
{

void CardBossAnimationController::SetBossAnimation(std::shared_ptr<CardBossAnimation> animation,
                                                   const Effects& effects)
{
    _bossAnimation = std::move(animation);
    _effects = effects;
}

void CardBossAnimationController::Start()
{
    CardMonsterAnimationController::Start();
    if (_bossAnimation)
        _bossAnimation->Setup(_effects.ShowCrystalEffect, _effects.ShowSkullEffect, _effects.DeathEffect);
}

Engine::Task<void> CardBossAnimationController::AnimationIn(Engine::Vec2 scaleTo, Cards::CardAnimationType)
{
    // Recorded even when no boss animation is set, so the resting scale is known either way.
    SetRestingScale(scaleTo);
    if (!_bossAnimation)
        co_return;
    // The effects are the current card's: the asset is shared by every boss card.
    _bossAnimation->Setup(_effects.ShowCrystalEffect, _effects.ShowSkullEffect, _effects.DeathEffect);
    // The local copy keeps the animation alive until the wait ends, even if SetBossAnimation
    // replaces the member meanwhile.
    const std::shared_ptr<CardBossAnimation> animation = _bossAnimation;
    co_await animation->AnimationIn(*this, scaleTo);
}

Engine::Task<void> CardBossAnimationController::AnimationOut(Cards::CardAnimationType animationType)
{
    if (_isOutAnimPlayed || !_bossAnimation)
    {
        co_await CardMonsterAnimationController::AnimationOut(animationType);
        co_return;
    }
    // Set before the wait, so a second exit asked for during the death animation takes the generic
    // path.
    _isOutAnimPlayed = true;
    _bossAnimation->Setup(_effects.ShowCrystalEffect, _effects.ShowSkullEffect, _effects.DeathEffect);
    const std::shared_ptr<CardBossAnimation> animation = _bossAnimation;
    co_await animation->AnimationOut(*this);
}

void CardBossAnimationController::ResetAnimationToDefault()
{
    _isOutAnimPlayed = false;
    CardMonsterAnimationController::ResetAnimationToDefault();
}

} // namespace Cindervault::GameLogic
