/*
 * Scales a card's root up from nothing or down to nothing, and finishes each task only when its
 * tween has ended. The card comes in through the controller, and its lifetime token is linked to
 * the tween.
 */
#include "game/battle/cards/CardScaleAnimation.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/cards/CardAnimationController.h"

namespace Cindervault::GameLogic::Cards
{

Engine::Task<void> CardScaleAnimation::AnimationIn(CardAnimationController& controller,
                                                   Engine::Vec2 scaleToValue)
{
    // A controller without a root has nothing to scale, so the task ends at once.
    if (!controller.CardRoot)
        co_return;
    Engine::Tween grow = Engine::UiTweens::DoScale(*controller.CardRoot, scaleToValue, UpScaleDuration);
    // Growth starts from zero whatever the scale was before; AnimationOut instead starts from the
    // current scale.
    grow.From(Engine::Vec2{0, 0}).SetEase(UpScaleEase).SetLink(controller.LifetimeToken());
    co_await grow;
}

Engine::Task<void> CardScaleAnimation::AnimationOut(CardAnimationController& controller)
{
    if (!controller.CardRoot)
        co_return;
    Engine::Tween shrink =
        Engine::UiTweens::DoScale(*controller.CardRoot, Engine::Vec2{0, 0}, DownScaleDuration);
    shrink.SetEase(DownScaleEase).SetLink(controller.LifetimeToken());
    co_await shrink;
}

} // namespace Cindervault::GameLogic::Cards
