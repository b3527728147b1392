#include "game/windows/ultimate/UltimateBaseSlider.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/RandomUtils.h"
#include "game/windows/ultimate/UltimatePopUp.h"

namespace Cindervault::UI
{

using Utils::RandomUtils;

void UltimateBaseSlider::Setup(Parts parts, UltimateSettings::SliderGame settings)
{
    _parts = std::move(parts);
    _settings = std::move(settings);
}

void UltimateBaseSlider::Respawn(bool isInitial)
{
    if (!_parts.SliderTransform)
        return;
    Engine::Ref<UltimateBaseSlider> self(this);
    _sliderShowSequence = UltimatePopUp(
        _sliderShowSequence, *_parts.SliderTransform, isInitial, _settings.HideTime, _settings.ShowTime,
        [self]
        {
            if (self)
                self->RandomizeSlider();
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

void UltimateBaseSlider::RandomizeSlider()
{
    if (!_parts.SliderTransform)
        return;
    auto& transform = _parts.SliderTransform->Transform();
    transform.SetAnchoredPosition(UltimateRandomPointIn(_parts.SliderContainer.Get(), _settings.SpawnArea));
    const float angle = RandomUtils::RandomFloat(0, 360);
    transform.SetRotation(angle);
    for (size_t i = 0; i < _parts.RotatingDecors.size(); ++i)
        if (_parts.RotatingDecors[i])
            _parts.RotatingDecors[i]->Transform().SetRotation(i == 0 ? -angle : angle);
    // The result text stays upright whatever the slider's turn.
    if (_parts.EffectPosition && _parts.EffectPosition->Parent())
        _parts.EffectPosition->Parent()->Transform().SetRotation(-angle);
    SetValue(RandomUtils::RandomFloat(0, 1));
}

void UltimateBaseSlider::PlaySliderValueAnim()
{
    _sliderValueSequence.Complete();
    _sliderValueSequence.Kill();
    _sliderLoop.Kill();
    const float leg = RandomUtils::RandomFloat(_settings.SlideTimeRange.X, _settings.SlideTimeRange.Y);
    Engine::Ref<UltimateBaseSlider> self(this);
    auto setter = [self](float value)
    {
        if (self)
            self->SetValue(value);
    };
    auto sequence = Engine::TweenManager::Current().CreateSequence();
    sequence.Append(Engine::TweenManager::Current().Count<float>(Value(), 1.0f, leg * (1 - Value()), setter));
    sequence.AppendCallback(
        [self, setter, leg]
        {
            if (self)
                self->_sliderLoop = Engine::TweenManager::Current()
                                        .Count<float>(1.0f, 0.0f, leg, setter)
                                        .SetLoops(-1, Engine::LoopType::Yoyo);
        });
    _sliderValueSequence = sequence;
}

void UltimateBaseSlider::StopValueAnim()
{
    _sliderValueSequence.Kill();
    _sliderLoop.Kill();
}

void UltimateBaseSlider::Hide()
{
    _sliderShowSequence.Kill();
    if (_parts.SliderTransform)
        _sliderShowSequence =
            Engine::UiTweens::DoScale(_parts.SliderTransform->Transform(), 0.0f, _settings.ShowTime)
                .SetEase(Engine::Ease::OutBack);
}

UltimateBaseSlider::Level UltimateBaseSlider::GetCurValueRangeType() const
{
    return UltimateLevelOf(_settings.Low, _settings.Mid, _settings.High, Value(), true);
}

float UltimateBaseSlider::Value() const
{
    return _parts.Slider ? _parts.Slider->Value() : 0.0f;
}

void UltimateBaseSlider::SetValue(float value)
{
    if (_parts.Slider)
        _parts.Slider->SetValueWithoutNotify(value);
}

void UltimateBaseSlider::OnDestroy()
{
    _sliderShowSequence.Kill();
    _sliderValueSequence.Kill();
    _sliderLoop.Kill();
}

} // namespace Cindervault::UI
