/*
 * Plays a card's entrance as two tweens on the same root: one grows the card while the other
 * narrows the back to nothing, swaps the faces and widens the front. The exit squeezes the card's
 * width to zero. Both are tasks that end when their tweens do, or at once when a needed part is
 * missing, and the tweens are linked to the controller's lifetime.
 */
#include "game/battle/cards/CardFlipScaleAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/cards/CardAnimationController.h"

namespace Cindervault::GameLogic::Cards
{

Engine::Tween CardFlipScaleAnimation::WidthTo(Engine::RectTransform& transform, float from, float to,
                                              double duration, std::weak_ptr<const void> link)
{
    // Only x is driven; y is read anew at each step, so a height changed by something else
    // meanwhile is kept.
    Engine::Tween tween = Engine::TweenManager::Current().To<float>(
        [&transform] { return transform.LocalScale().X; },
        [&transform](float x) {
            transform.SetLocalScale(Engine::Vec2{x, transform.LocalScale().Y});
        },
        to, duration);
    tween.From(from, false).SetTarget(&transform).SetLink(std::move(link));
    return tween;
}

Engine::Task<void> CardFlipScaleAnimation::AnimationIn(CardAnimationController& controller,
                                                       Engine::Vec2 scaleToValue)
{
    if (!controller.CardRoot || !controller.CardBack || !controller.CardFront)
        co_return;
    Engine::RectTransform& root = *controller.CardRoot;
    Engine::RectTransform& back = *controller.CardBack;
    Engine::RectTransform& front = *controller.CardFront;
    const auto link = controller.LifetimeToken();

    // Scaled to zero before the root is activated, so the card is not seen at its old size.
    root.SetLocalScale(0.0f);
    back.Object().SetActive(true);
    front.Object().SetActive(false);
    root.Object().SetActive(true);

    Engine::Tween grow = Engine::UiTweens::DoScale(root, scaleToValue, UpScaleDuration);
    grow.SetEase(UpScaleEase).SetLink(link);

    // The front's width is zero from the first frame, so the face never shows edge-on at full width.
    front.SetLocalScale(Engine::Vec2{0, front.LocalScale().Y});
    Engine::Sequence flip = Engine::TweenManager::Current().CreateSequence();
    // By default the faces swap at 0.7 + 0.5 = 1.2 s and the flip ends at 1.6 s, inside the 2 s of
    // growth.
    flip.AppendInterval(FlipStartDelay);
    flip.Append(WidthTo(back, 1, 0, BackFlipDuration, link));
    flip.AppendCallback(
        [&back, &front]
        {
            back.Object().SetActive(false);
            front.Object().SetActive(true);
        });
    flip.Append(WidthTo(front, 0, 1, FrontFlipDuration, link));
    Engine::Tween flipTween = flip;
    // Targeted at the root, so that pooling the card finds the flip along with the growth.
    flipTween.SetTarget(&root).SetLink(link);

    // Awaiting both in turn covers either one being the longer.
    co_await grow;
    co_await flipTween;
}

Engine::Task<void> CardFlipScaleAnimation::AnimationOut(CardAnimationController& controller)
{
    if (!controller.CardRoot)
        co_return;
    Engine::RectTransform& root = *controller.CardRoot;
    // Starts from the current width, so a card at scale 0.8 does not jump to 1 first.
    Engine::Tween shrink =
        WidthTo(root, root.LocalScale().X, 0, DownScaleDuration, controller.LifetimeToken());
    co_await shrink;
}

} // namespace Cindervault::GameLogic::Cards
