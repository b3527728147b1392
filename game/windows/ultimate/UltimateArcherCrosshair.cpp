/*
 * Hands the crosshair's parts to the shared sweep logic of the base class and, on each placing,
 * picks a new spot and starting value.
 */
#include "game/windows/ultimate/UltimateArcherCrosshair.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/RandomUtils.h"
#include "game/windows/ultimate/UltimatePopUp.h"

namespace Cindervault::UI
{

void UltimateArcherCrosshair::Setup(Parts parts, UltimateSettings::CrosshairGame settings)
{
    _parts = std::move(parts);
    _settings = std::move(settings);
    // Reads the stored member, since the argument has already been moved from.
    Sweep sweep = SweepOf(_settings);
    sweep.Button = _parts.Button;
    sweep.Target = _parts.CrossContainer;
    sweep.Bars = _parts.Arrows;
    SetUpSweep(std::move(sweep));
}

void UltimateArcherCrosshair::RandomizeCrosshair()
{
    if (!_parts.CrossContainer)
        return;
    _parts.CrossContainer->Transform().SetAnchoredPosition(
        UltimateRandomPointIn(_parts.SpawnArea.Get(), _settings.SpawnArea));
    // A random start keeps the bars from beginning each sweep at the same point.
    SetValue(Utils::RandomUtils::RandomFloat(0, 1));
}

} // namespace Cindervault::UI
