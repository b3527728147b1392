/*
 * Holds just the easing and duration of the two scale animations and no state of a card, so one
 * instance can serve many cards at once.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "game/battle/cards/CardAnimationBase.h"

namespace Cindervault::GameLogic::Cards
{

class CardScaleAnimation : public CardAnimationBase
{
public:
    Engine::Task<void> AnimationIn(CardAnimationController& controller, Engine::Vec2 scaleToValue) override;
    Engine::Task<void> AnimationOut(CardAnimationController& controller) override;

    Engine::Ease UpScaleEase = Engine::Ease::OutBack;
    // Growing takes four times as long as shrinking, 2.0 against 0.5, and callers that await the
    // task wait that long.
    double UpScaleDuration = 2.0;
    Engine::Ease DownScaleEase = Engine::Ease::Linear;
    double DownScaleDuration = 0.5;
};

} // namespace Cindervault::GameLogic::Cards
