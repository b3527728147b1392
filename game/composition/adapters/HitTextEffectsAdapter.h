/*
 * Shows a hit's text through the effects manager in two steps: the battle's style is translated
 * into the effect's style, then the anchor decides where the text appears. The player icon is
 * addressed as a named target with an offset, and any other anchor uses the pointer's world
 * position at the moment of the call.
 */
#pragma once

#include "game/battle/IHitTextEffects.h"
#include "game/battle/effects/EffectMovingTextParameters.h"
#include "game/battle/effects/EffectsManager.h"
#include "game/foundation/CameraHelper.h"

#include <memory>

namespace Cindervault::Composition
{

// The crit, miss and dodge texts of a hit, moving forward: at the pointer, or a little below the hero's
// icon on the top panel.
class HitTextEffectsAdapter : public GameLogic::IHitTextEffects
{
public:
    // How far below the hero's icon a dodge shows, in effect units.
    static constexpr float PlayerIconDrop = 0.35f;

    explicit HitTextEffectsAdapter(GameLogic::Effects::EffectsManager& effects) : _effects(effects) {}

    void ShowMovingText(const std::string& text, GameLogic::HitTextStyle style, float delay,
                        GameLogic::HitTextAnchor anchor) override
    {
        using namespace GameLogic::Effects;
        // Built once for both places. Each path below moves it into its own call, so the first
        // must return before the second is reached, or the second would pass on an empty pointer.
        auto parameters = std::make_shared<EffectMovingTextParameters>(
            text, GlobalEnums::DirectionType::Forward, StyleOf(style), delay);
        if (anchor == GameLogic::HitTextAnchor::PlayerIcon)
        {
            // The drop is negated, so the offset handed over starts from {0, -0.35}: lower on the
            // y axis, with x unchanged.
            _effects.ShowEffectAtTarget(AnimationTargetType::TopPanelPlayerIcon,
                                        GlobalEnums::EffectType::MovingText, std::move(parameters),
                                        _effects.SceneOffset({0, -PlayerIconDrop}));
            return;
        }
        // The position is read now rather than when the delay has passed, so a pointer that moves
        // on meanwhile doesn't take the text along. Only X and Y are used, as effects are placed
        // in two dimensions.
        const Utils::Vector3 pointer = Utils::CameraHelper::GetClickWorldPosition();
        _effects.ShowEffect({pointer.X, pointer.Y}, GlobalEnums::EffectType::MovingText,
                            std::move(parameters));
    }

    static GameLogic::Effects::EffectMovingTextStyle StyleOf(GameLogic::HitTextStyle style)
    {
        using GameLogic::Effects::EffectMovingTextStyle;
        switch (style)
        {
        case GameLogic::HitTextStyle::Crit:
            return EffectMovingTextStyle::Crit;
        case GameLogic::HitTextStyle::Miss:
            return EffectMovingTextStyle::Miss;
        case GameLogic::HitTextStyle::Dodge:
            return EffectMovingTextStyle::Dodge;
        }
        // Reached by a style with no case above. Leaving out a default label lets a compiler warn
        // when a new style has no case.
        return EffectMovingTextStyle::Default;
    }

private:
    GameLogic::Effects::EffectsManager& _effects;
};

} // namespace Cindervault::Composition
