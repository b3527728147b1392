/*
 * Declares a reusable arrow component whose look and timing come from outside through SetParts,
 * while one tween handle tracks the shot in progress.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/effects/UltimateValueRangeType.h"
#include "game/foundation/GlobalEnums.h"

#include <map>

namespace Cindervault::UI
{

// An arrow flying into the crosshair from one side; its target mark shows the level of the shot.
class UltimateArcherArrow : public Engine::Component
{
public:
    using Level = GameLogic::Effects::UltimateValueRangeType;

    // Each reference may be empty; Play tests it before use.
    struct Parts
    {
        Engine::Ref<Engine::CanvasGroup> CanvasGroup;
        Engine::Ref<Engine::GameObject> ArrowTransform;
        Engine::Ref<Engine::Image> ArrowTargetImage;
    };
    // With the defaults and all parts present a shot takes 0.18 + 0.2 + 0.35 + 0.25 = 0.98 in
    // total.
    struct Settings
    {
        std::map<Level, Engine::Color> TargetColors;
        float MoveToTargetTime = 0.18f;
        float TargetScale = 1.4f;
        float TargetScaleTime = 0.2f;
        float FadeDelay = 0.35f;
        float FadeOutTime = 0.25f;
    };

    void SetParts(Parts parts, Settings settings);
    void Play(Engine::Vec2 from, Engine::Vec2 to, GlobalEnums::DirectionType direction, Level level);

protected:
    // The sequence is held by the tween manager, so it is stopped here along with its arrow.
    void OnDestroy() override { _animation.Kill(); }

private:
    Parts _parts;
    Settings _settings;
    Engine::Tween _animation;
};

} // namespace Cindervault::UI
