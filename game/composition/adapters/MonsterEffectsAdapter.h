/*
 * Passes a monster card's visual requests on to the effects manager, which does the showing. Plain
 * effects go through unchanged, floating numbers are packed into moving-text parameters first, and
 * the hero's icon position is looked up so that a caller can aim at it.
 */
#pragma once

#include "game/battle/effects/EffectMovingTextParameters.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/battle/monsters/IMonsterEffects.h"

#include <memory>

namespace Cindervault::Composition
{

// The monster card's effects and floating numbers, through the effects manager: a hit number in the default
// style, a shield number in the dodge style with the shield icon.
class MonsterEffectsAdapter : public GameLogic::IMonsterEffects
{
public:
    static constexpr const char* ShieldIconKey = "shield";

    explicit MonsterEffectsAdapter(GameLogic::Effects::EffectsManager& effects) : _effects(effects) {}

    void ShowEffect(Engine::Vec2 worldPosition, GlobalEnums::EffectType effectType) override
    {
        _effects.ShowEffect(worldPosition, effectType);
    }

    void ShowFloatingNumber(Engine::Vec2 worldPosition, const FloatingNumber& number) override
    {
        using namespace GameLogic::Effects;
        // The shield flag picks both the style and the icon, so the two must change together: a
        // number with IsShield set gets Dodge and the "shield" key, any other gets Default and no
        // icon key. Neither waits, as the delay is 0.
        _effects.ShowEffect(
            worldPosition, GlobalEnums::EffectType::MovingText,
            std::make_shared<EffectMovingTextParameters>(number.Text, GlobalEnums::DirectionType::Forward,
                                                         number.IsShield ? EffectMovingTextStyle::Dodge
                                                                         : EffectMovingTextStyle::Default,
                                                         0.0f, number.IsShield ? ShieldIconKey : ""));
    }

    // The result tells whether the icon's target has a position at present. On false the argument
    // keeps its old value, so a caller must check the result before using it.
    bool TryGetPlayerIconPosition(Engine::Vec2& worldPosition) const override
    {
        const auto position =
            _effects.TargetPosition(GameLogic::Effects::AnimationTargetType::TopPanelPlayerIcon);
        if (!position)
            return false;
        worldPosition = *position;
        return true;
    }

private:
    GameLogic::Effects::EffectsManager& _effects;
};

} // namespace Cindervault::Composition
