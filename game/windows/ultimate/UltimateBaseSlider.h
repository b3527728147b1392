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

// The Base class's slider: it pops up at a random place and angle inside its area, its value sweeping back
// and forth until the press stops it.
class UltimateBaseSlider : public Engine::Component
{
public:
    using Level = GameLogic::Effects::UltimateValueRangeType;

    struct Parts
    {
        Engine::Ref<Engine::Button> Button;
        Engine::Ref<Engine::GameObject> SliderContainer;
        std::vector<Engine::Ref<Engine::GameObject>> RotatingDecors;
        Engine::Ref<Engine::Slider> Slider;
        Engine::Ref<Engine::GameObject> SliderTransform;
        Engine::Ref<Engine::GameObject> EffectPosition;
    };

    void Setup(Parts parts, UltimateSettings::SliderGame settings);
    const Parts& GetParts() const { return _parts; }
    Engine::GameObject* EffectPosition() const { return _parts.EffectPosition.Get(); }

    void Respawn(bool isInitial);
    void RandomizeSlider();
    void PlaySliderValueAnim();
    // The value freezes where it stands.
    void StopValueAnim();
    void Hide();
    Level GetCurValueRangeType() const;
    float Value() const;
    bool IsSweeping() const { return _sliderValueSequence.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void SetValue(float value);

    Parts _parts;
    UltimateSettings::SliderGame _settings;
    Engine::Tween _sliderShowSequence;
    Engine::Tween _sliderValueSequence;
    Engine::Tween _sliderLoop;
};

} // namespace Cindervault::UI
