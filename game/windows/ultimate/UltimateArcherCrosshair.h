#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/windows/ultimate/UltimateSettings.h"

#include <vector>

namespace Cindervault::UI
{

// The Archer's crosshair: it pops up at a random place with its bars sweeping together; the first bar's
// value where the press stopped them decides the level.
class UltimateArcherCrosshair : public Engine::Component
{
public:
    using Level = GameLogic::Effects::UltimateValueRangeType;

    struct Parts
    {
        Engine::Ref<Engine::GameObject> SpawnArea;
        Engine::Ref<Engine::GameObject> CrossContainer;
        std::vector<Engine::Ref<Engine::Slider>> Arrows;
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<Engine::GameObject> CrosshairCenter;
        Engine::Ref<Engine::GameObject> EffectPosition;
    };

    void Setup(Parts parts, UltimateSettings::CrosshairGame settings);
    const Parts& GetParts() const { return _parts; }

    void Respawn(bool isInitial);
    void RandomizeCrosshair();
    void PlaySliderValueAnim();
    void StopValueAnimation();
    void Hide();
    Level GetCurValueRangeType() const;
    float Value() const;

protected:
    void OnDestroy() override;

private:
    void SetValue(float value);

    Parts _parts;
    UltimateSettings::CrosshairGame _settings;
    Engine::Tween _showAnimation;
    std::vector<Engine::Tween> _valueAnimations;
};

} // namespace Cindervault::UI
