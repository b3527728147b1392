#include "game/windows/ultimate/UltimateArcherCrosshair.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/RandomUtils.h"
#include "game/windows/ultimate/UltimatePopUp.h"

namespace Cindervault::UI
{

using Utils::RandomUtils;

void UltimateArcherCrosshair::Setup(Parts parts, UltimateSettings::CrosshairGame settings)
{
    _parts = std::move(parts);
    _settings = std::move(settings);
}

void UltimateArcherCrosshair::Respawn(bool isInitial)
{
    if (!_parts.CrossContainer)
        return;
    Engine::Ref<UltimateArcherCrosshair> self(this);
    _showAnimation = UltimatePopUp(
        _showAnimation, *_parts.CrossContainer, isInitial, _settings.HideTime, _settings.ShowTime,
        [self]
        {
            if (self)
                self->RandomizeCrosshair();
        },
        [self]
        {
            if (!self)
                return;
            self->PlaySliderValueAnim();
            if (self->_parts.Button)
                self->_parts.Button->SetInteractable(true);
        });
}

void UltimateArcherCrosshair::RandomizeCrosshair()
{
    if (!_parts.CrossContainer)
        return;
    _parts.CrossContainer->Transform().SetAnchoredPosition(
        UltimateRandomPointIn(_parts.SpawnArea.Get(), _settings.SpawnArea));
    SetValue(RandomUtils::RandomFloat(0, 1));
}

void UltimateArcherCrosshair::PlaySliderValueAnim()
{
    StopValueAnimation();
    const float leg = RandomUtils::RandomFloat(_settings.SlideTimeRange.X, _settings.SlideTimeRange.Y);
    auto& tweens = Engine::TweenManager::Current();
    Engine::Ref<UltimateArcherCrosshair> self(this);
    for (const auto& bar : _parts.Arrows)
    {
        if (!bar)
            continue;
        Engine::Ref<Engine::Slider> slider = bar;
        auto setter = [slider](float value)
        {
            if (slider)
                slider->SetValueWithoutNotify(value);
        };
        const float from = bar->Value();
        auto sequence = tweens.CreateSequence();
        sequence.Append(tweens.Count<float>(from, 1.0f, leg * (1 - from), setter));
        sequence.AppendCallback(
            [self, setter, leg]
            {
                if (self)
                    self->_valueAnimations.push_back(Engine::TweenManager::Current()
                                                         .Count<float>(1.0f, 0.0f, leg, setter)
                                                         .SetLoops(-1, Engine::LoopType::Yoyo));
            });
        _valueAnimations.push_back(sequence);
    }
}

void UltimateArcherCrosshair::StopValueAnimation()
{
    for (auto& tween : _valueAnimations)
        tween.Kill();
    _valueAnimations.clear();
}

void UltimateArcherCrosshair::Hide()
{
    _showAnimation.Kill();
    if (_parts.CrossContainer)
        _showAnimation =
            Engine::UiTweens::DoScale(_parts.CrossContainer->Transform(), 0.0f, _settings.ShowTime)
                .SetEase(Engine::Ease::OutBack);
}

UltimateArcherCrosshair::Level UltimateArcherCrosshair::GetCurValueRangeType() const
{
    return UltimateLevelOf(_settings.Low, _settings.Mid, _settings.High, Value(), false);
}

float UltimateArcherCrosshair::Value() const
{
    return !_parts.Arrows.empty() && _parts.Arrows.front() ? _parts.Arrows.front()->Value() : 0.0f;
}

void UltimateArcherCrosshair::SetValue(float value)
{
    for (const auto& bar : _parts.Arrows)
        if (bar)
            bar->SetValueWithoutNotify(value);
}

void UltimateArcherCrosshair::OnDestroy()
{
    _showAnimation.Kill();
    StopValueAnimation();
}

} // namespace Cindervault::UI
