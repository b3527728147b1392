#pragma once

#include "game/windows/ultimate/UltimateSweepingTarget.h"

namespace Cindervault::UI
{

// The Base class's slider: it pops up at a random place and angle inside its area, its value sweeping back
// and forth until the press stops it.
class UltimateBaseSlider : public UltimateSweepingTarget
{
public:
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

    void RandomizeSlider();

protected:
    void Place() override { RandomizeSlider(); }

private:
    Parts _parts;
    UltimateSettings::SliderGame _settings;
};

} // namespace Cindervault::UI
