/*
 * Keeps one particle effect for each chest type and plays the opening as a tween sequence on the
 * card's root. Initialize or Clear hides the effects, and PlayChestOpenAnimation shows the one
 * that matches, so effects have to be registered with SetOpenEffect beforehand. The callbacks run
 * inside the sequence, or at once when there is no root.
 */
#include "game/battle/cards/CardChestAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/effects/EffectParticles.h"

namespace Cindervault::GameLogic::Cards
{

void CardChestAnimationController::SetOpenEffect(GlobalEnums::CardChestType chestType,
                                                 Effects::EffectParticles* effect)
{
    // A second call for the same type replaces the effect; null is allowed and skipped where
    // effects are used.
    _openEffects[chestType] = effect;
}

Effects::EffectParticles* CardChestAnimationController::OpenEffect(GlobalEnums::CardChestType chestType) const
{
    const auto it = _openEffects.find(chestType);
    return it != _openEffects.end() ? it->second : nullptr;
}

void CardChestAnimationController::Initialize()
{
    for (auto& [type, effect] : _openEffects)
        if (effect)
        {
            effect->StopAndClear();
            effect->Object().SetActive(false);
        }
}

void CardChestAnimationController::Clear()
{
    for (auto& [type, effect] : _openEffects)
        if (effect)
            effect->Object().SetActive(false);
}

void CardChestAnimationController::PlayChestOpenAnimation(GlobalEnums::CardChestType chestType,
                                                          std::function<void()> imageSwapAction,
                                                          std::function<void()> completeAction)
{
    if (!CardRoot)
    {
        // Nothing to animate: what the opening leads to still happens.
        if (imageSwapAction)
            imageSwapAction();
        if (completeAction)
            completeAction();
        return;
    }
    Engine::RectTransform& root = *CardRoot;
    // Ties the tween to this controller, because the callback below uses this and must not run
    // after it is destroyed.
    const auto link = LifetimeToken();
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    // With the default timings the card shrinks to 0.85 in 0.15 s, swaps its picture at the
    // smallest size and is back at 1 after 0.5 s in all.
    sequence.Append(Engine::UiTweens::DoScale(
        root, Engine::Vec2{_timings.DownScaleValue, _timings.DownScaleValue}, _timings.DownScaleTime));
    sequence.AppendCallback(
        [this, chestType, swap = std::move(imageSwapAction)]
        {
            if (Effects::EffectParticles* effect = OpenEffect(chestType))
            {
                effect->Object().SetActive(true);
                effect->Play();
            }
            if (swap)
                swap();
        });
    sequence.Append(Engine::UiTweens::DoScale(root, Engine::Vec2{1, 1}, _timings.UpScaleTime));
    // Calling an empty std::function throws, so one is not appended.
    if (completeAction)
        sequence.AppendCallback(std::move(completeAction));
    Engine::Tween tween = sequence;
    // Aimed at the root, so a card pooled mid-opening stops it with the rest of its tweens.
    tween.SetTarget(&root).SetLink(link);
}

} // namespace Cindervault::GameLogic::Cards
