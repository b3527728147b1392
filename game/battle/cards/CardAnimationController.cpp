/*
 * Plays a card's appearing and vanishing by looking up the animation registered for the requested
 * type and awaiting it. The animation receives this controller and so reaches the card's
 * transforms through it.
 */
#include "game/battle/cards/CardAnimationController.h"

#include "engine/scene/GameObject.h"
#include "game/battle/cards/CardAnimationBase.h"

namespace Cindervault::GameLogic::Cards
{

void CardAnimationController::SetAnimation(CardAnimationType type,
                                           std::shared_ptr<CardAnimationBase> animation)
{
    // Passing null removes the type's entry, so the table never holds a null pointer and a
    // successful find can be used at once.
    if (animation)
        _animations[type] = std::move(animation);
    else
        _animations.erase(type);
}

Engine::Task<void> CardAnimationController::AnimationIn(Engine::Vec2 scaleTo, CardAnimationType animationType)
{
    const auto it = _animations.find(animationType);
    // An unregistered type finishes at once and leaves the card as it is.
    if (it == _animations.end())
        co_return;
    // Held so that replacing the table entry mid-animation cannot free the running asset.
    const std::shared_ptr<CardAnimationBase> animation = it->second;
    co_await animation->AnimationIn(*this, scaleTo);
}

Engine::Task<void> CardAnimationController::AnimationOut(CardAnimationType animationType)
{
    const auto it = _animations.find(animationType);
    if (it == _animations.end())
        co_return;
    const std::shared_ptr<CardAnimationBase> animation = it->second;
    co_await animation->AnimationOut(*this);
}

// Returns the card to face down at full size. Each transform is optional and skipped when null.
void CardAnimationController::ResetAnimationToDefault()
{
    if (CardBack)
    {
        CardBack->Object().SetActive(true);
        CardBack->SetLocalScale(1.0f);
    }
    if (CardFront)
    {
        CardFront->Object().SetActive(false);
        CardFront->SetLocalScale(1.0f);
    }
    if (CardRoot)
        CardRoot->SetLocalScale(1.0f);
}

} // namespace Cindervault::GameLogic::Cards
