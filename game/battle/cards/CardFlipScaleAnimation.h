#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/battle/cards/CardAnimationBase.h"

#include <memory>

namespace Engine
{
class RectTransform;
}

namespace Cindervault::GameLogic::Cards
{

// The card arrives face down and turns over while it grows.
class CardFlipScaleAnimation : public CardAnimationBase
{
public:
    Engine::Task<void> AnimationIn(CardAnimationController& controller, Engine::Vec2 scaleToValue) override;
    Engine::Task<void> AnimationOut(CardAnimationController& controller) override;

    Engine::Ease UpScaleEase = Engine::Ease::OutBack;
    double UpScaleDuration = 2.0;
    double FlipStartDelay = 0.7;
    double BackFlipDuration = 0.5;
    double FrontFlipDuration = 0.4;
    double DownScaleDuration = 0.5;

    // Turns a face by its width, from one x-scale to another; the other flipping entrances use it too.
    static Engine::Tween WidthTo(Engine::RectTransform& transform, float from, float to, double duration,
                                 std::weak_ptr<const void> link);
};

} // namespace Cindervault::GameLogic::Cards
