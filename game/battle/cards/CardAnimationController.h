/*
 * Declares the component that holds a card's transforms and its table of animations, one per type.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "game/battle/cards/CardAnimationType.h"

#include <map>
#include <memory>

namespace Cindervault::GameLogic::Cards
{

class CardAnimationBase;

// Animations are shared and receive the controller with each call, so what belongs to a single
// card is kept here.
class CardAnimationController : public Engine::Component
{
public:
    // Not owned. ResetAnimationToDefault accepts null for the root, back and front.
    Engine::RectTransform* CardRoot = nullptr;
    Engine::RectTransform* CardBack = nullptr;
    Engine::RectTransform* CardBackFade = nullptr;
    Engine::RectTransform* CardFront = nullptr;

    // The assets are shared between cards, hence shared ownership.
    void SetAnimation(CardAnimationType type, std::shared_ptr<CardAnimationBase> animation);

    virtual Engine::Task<void> AnimationIn(Engine::Vec2 scaleTo, CardAnimationType animationType);
    virtual Engine::Task<void> AnimationOut(CardAnimationType animationType);
    virtual void ResetAnimationToDefault();

private:
    // A type without an entry plays nothing.
    std::map<CardAnimationType, std::shared_ptr<CardAnimationBase>> _animations;
};

} // namespace Cindervault::GameLogic::Cards
