/*
 * Builds the boss's entrance and death as tween sequences on the controller's card rects and
 * switches three effect objects around them. The object remembers only the effects from the last
 * Setup, so a user shared between cards must call Setup before each play; a null effect is
 * skipped. The sequences are linked to the controller's lifetime token, so they do not run on
 * without their card.
 */
#include "game/battle/monsters/CardBossAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/cards/CardAnimationController.h"
#include "game/battle/cards/CardFlipScaleAnimation.h"

namespace Cindervault::GameLogic
{

namespace
{

void SetActive(Engine::GameObject* object, bool isActive)
{
    if (object)
        object->SetActive(isActive);
}

} // namespace

void CardBossAnimation::Setup(Engine::GameObject* showCrystalEffect, Engine::GameObject* showSkullEffect,
                              Engine::GameObject* deathEffect)
{
    _showCrystalEffect = showCrystalEffect;
    _showSkullEffect = showSkullEffect;
    _deathEffect = deathEffect;
}

Engine::Task<void> CardBossAnimation::AnimationIn(Cards::CardAnimationController& controller,
                                                  Engine::Vec2 scaleToValue)
{
    if (!controller.CardRoot || !controller.CardBack || !controller.CardFront)
        co_return;
    Engine::RectTransform& root = *controller.CardRoot;
    Engine::RectTransform& back = *controller.CardBack;
    Engine::RectTransform& front = *controller.CardFront;
    const auto link = controller.LifetimeToken();

    SetActive(_showCrystalEffect, true);
    SetActive(_showSkullEffect, false);
    SetActive(_deathEffect, false);
    // Scaled to zero before the root is activated below, so the card does not flash up at full
    // size.
    root.SetLocalScale(0.0f);
    back.SetLocalScale(1.0f);
    back.Object().SetActive(true);
    front.Object().SetActive(false);
    root.Object().SetActive(true);

    auto& tweens = Engine::TweenManager::Current();
    Engine::Sequence main = tweens.CreateSequence();
    main.SetLink(link);
    Engine::Tween grow = Engine::UiTweens::DoScale(root, UpScaleValue, UpScaleDuration);
    grow.From(Engine::Vec2{0, 0}, false);
    main.Append(grow);
    main.AppendInterval(UpScaleInterval);
    main.Append(Cards::CardFlipScaleAnimation::WidthTo(back, 1, 0, BackFlipDuration, link));
    // The swap happens while the back has no width. The front starts at width 0 with its own
    // height kept, so it opens out from the same edge.
    main.AppendCallback(
        [&back, &front]
        {
            back.Object().SetActive(false);
            front.SetLocalScale(Engine::Vec2{0, front.LocalScale().Y});
            front.Object().SetActive(true);
        });
    main.Append(Cards::CardFlipScaleAnimation::WidthTo(front, 0, 1, FrontFlipDuration, link));
    // Joined to the front flip, so both start together. With the default values the entrance lasts
    // 2 + 2 + 0.5 + 0.5 = 5 seconds, the shrink outlasting the 0.4 second flip.
    main.Join(Engine::UiTweens::DoScale(root, scaleToValue, DownScaleDuration));

    Engine::GameObject* skull = _showSkullEffect;
    // A separate sequence, so the skull appears 0.4 seconds in, while the card is still growing,
    // and does not lengthen the awaited one. The pointer is copied because a later Setup may
    // replace the member.
    Engine::Sequence skullShow = tweens.CreateSequence();
    skullShow.SetLink(link);
    skullShow.AppendInterval(SkullShowDelay);
    skullShow.AppendCallback([skull] { SetActive(skull, true); });

    Engine::Tween awaited = main;
    co_await awaited;
}

Engine::Task<void> CardBossAnimation::AnimationOut(Cards::CardAnimationController& controller)
{
    if (!controller.CardRoot || !controller.CardFront)
        co_return;
    SetActive(_showCrystalEffect, false);
    SetActive(_showSkullEffect, false);
    SetActive(_deathEffect, true);
    Engine::RectTransform& root = *controller.CardRoot;
    Engine::Sequence death = Engine::TweenManager::Current().CreateSequence();
    death.SetLink(controller.LifetimeToken());
    death.Append(Engine::UiTweens::DoScale(root, DeathUpScaleValue, DeathUpScaleDuration));
    death.Join(Engine::UiTweens::DoShakeAnchorPos(*controller.CardFront, DeathUpScaleDuration,
                                                  DeathShakeStrength, 10));
    // Ends at normal scale, not at zero: the card stays visible after 1.5 + 1.5 = 3 seconds, and
    // taking it away is left to a later out-animation.
    death.Append(Engine::UiTweens::DoScale(root, 1.0f, DeathDownScaleDuration));
    Engine::Tween awaited = death;
    co_await awaited;
}

} // namespace Cindervault::GameLogic
