/*
 * Configures the base class's sweep for a single slider and, on each placing, gives it a random
 * position, angle and starting value. Setup has to come first, because placing reads the parts and
 * settings it stores.
 */
#include "game/windows/ultimate/UltimateBaseSlider.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/RandomUtils.h"
#include "game/windows/ultimate/UltimatePopUp.h"

namespace Cindervault::UI
{

using Utils::RandomUtils;

void UltimateBaseSlider::Setup(Parts parts, UltimateSettings::SliderGame settings)
{
    _parts = std::move(parts);
    _settings = std::move(settings);
    Sweep sweep = SweepOf(_settings);
    sweep.Button = _parts.Button;
    sweep.Target = _parts.SliderTransform;
    sweep.Bars = {_parts.Slider};
    sweep.UpperIncluded = true;
    sweep.CompletesRunningSweep = true;
    SetUpSweep(std::move(sweep));
}

void UltimateBaseSlider::RandomizeSlider()
{
    // Without the slider object nothing is changed, the value included.
    if (!_parts.SliderTransform)
        return;
    auto& transform = _parts.SliderTransform->Transform();
    transform.SetAnchoredPosition(UltimateRandomPointIn(_parts.SliderContainer.Get(), _settings.SpawnArea));
    const float angle = RandomUtils::RandomFloat(0, 360);
    transform.SetRotation(angle);
    // The first decor turns against the slider and the rest turn with it: at an angle of 90 they
    // get -90 and 90. Empty entries are skipped but still count for the index.
    for (size_t i = 0; i < _parts.RotatingDecors.size(); ++i)
        if (_parts.RotatingDecors[i])
            _parts.RotatingDecors[i]->Transform().SetRotation(i == 0 ? -angle : angle);
    // The result text stays upright whatever the slider's turn.
    if (_parts.EffectPosition && _parts.EffectPosition->Parent())
        _parts.EffectPosition->Parent()->Transform().SetRotation(-angle);
    SetValue(RandomUtils::RandomFloat(0, 1));
}

} // namespace Cindervault::UI
