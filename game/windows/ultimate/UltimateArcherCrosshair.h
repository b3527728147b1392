#pragma once

#include "game/windows/ultimate/UltimateSweepingTarget.h"

namespace Cindervault::UI
{

// The Archer's crosshair: it pops up at a random place with its bars sweeping together; the first bar's
// value where the press stopped them decides the level.
class UltimateArcherCrosshair : public UltimateSweepingTarget
{
public:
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

    void RandomizeCrosshair();
    void StopValueAnimation() { StopValueAnim(); }

protected:
    void Place() override { RandomizeCrosshair(); }

private:
    Parts _parts;
    UltimateSettings::CrosshairGame _settings;
};

} // namespace Cindervault::UI
