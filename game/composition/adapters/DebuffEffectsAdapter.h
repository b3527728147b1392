/*
 * Shows a debuff's number by turning the target's name into an animation target and handing a
 * forward-moving text, in the default style and without delay, to the effects manager.
 */
#pragma once

#include "game/battle/effects/EffectMovingTextParameters.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/player/debuffs/IDebuffEffects.h"

#include <memory>

namespace Cindervault::Composition
{

// The hero's debuff numbers (bleeding) as floating texts at the named animation target.
class DebuffEffectsAdapter : public GameLogic::Player::IDebuffEffects
{
public:
    explicit DebuffEffectsAdapter(GameLogic::Effects::EffectsManager& effects) : _effects(effects) {}

    void ShowMovingText(const std::string& animationTarget, const std::string& hitValue) override
    {
        using namespace GameLogic::Effects;
        // The name arrives as free text and may match no target. It then becomes None, and the
        // effect is still requested, so the effects manager decides what a text without a target
        // does.
        const auto target = GlobalEnums::TryParse<AnimationTargetType>(animationTarget);
        _effects.ShowEffectAtTarget(
            target.value_or(AnimationTargetType::None), GlobalEnums::EffectType::MovingText,
            std::make_shared<EffectMovingTextParameters>(hitValue, GlobalEnums::DirectionType::Forward,
                                                         EffectMovingTextStyle::Default, 0.0f));
    }

private:
    GameLogic::Effects::EffectsManager& _effects;
};

} // namespace Cindervault::Composition
