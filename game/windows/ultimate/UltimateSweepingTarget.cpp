/*
 * Pops a target up and sweeps its bars' values until they are stopped. Respawn runs the pop-up,
 * whose callbacks call the game's Place and then PlaySliderValueAnim before the button is enabled.
 * A sweep is a rise to 1 followed by an endless loop, kept in two lists that StopValueAnim empties
 * together. The level comes from the first bar's current value.
 */
#include "game/windows/ultimate/UltimateSweepingTarget.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/RandomUtils.h"
#include "game/windows/ultimate/UltimatePopUp.h"

namespace Cindervault::UI
{

void UltimateSweepingTarget::Respawn(bool isInitial)
{
    if (!_sweep.Target)
        return;
    // The callbacks run later from the tween, when this component may be gone, so they hold a link
    // they can test instead of a bare this.
    Engine::Ref<UltimateSweepingTarget> self(this);
    _showAnimation = UltimatePopUp(
        _showAnimation, *_sweep.Target, isInitial, _sweep.HideTime, _sweep.ShowTime,
        [self]
        {
            if (self)
                self->Place();
        },
        [self]
        {
            if (!self)
                return;
            self->PlaySliderValueAnim();
            // Enabled after the sweep has started, so a press cannot land on a target that is
            // still growing and whose value does not move yet.
            if (self->_sweep.Button)
                self->_sweep.Button->SetInteractable(true);
        });
}

void UltimateSweepingTarget::PlaySliderValueAnim()
{
    if (_sweep.CompletesRunningSweep)
    {
        // Copied: completing a rise starts its loop, which joins the lists.
        const std::vector<Engine::Tween> rising = _rises;
        // This has to come before StopValueAnim, which clears the list. A bar still rising jumps
        // to 1 and starts its loop; the loop is killed right after, and the new rise then starts
        // from 1 with no length.
        for (Engine::Tween tween : rising)
            tween.Complete();
    }
    StopValueAnim();
    // Drawn once per call, so the bars share one speed.
    const float leg = Utils::RandomUtils::RandomFloat(_sweep.SlideTimeRange.X, _sweep.SlideTimeRange.Y);
    auto& tweens = Engine::TweenManager::Current();
    Engine::Ref<UltimateSweepingTarget> self(this);
    for (const auto& bar : _sweep.Bars)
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
        // The time is cut to the distance left, which keeps the speed of a full leg: from 0.25
        // with a leg of 0.8 the rise takes 0.6.
        sequence.Append(tweens.Count<float>(from, 1.0f, leg * (1 - from), setter));
        sequence.AppendCallback(
            [self, setter, leg]
            {
                // The loop is made once the bar stands at 1, so it can run between 1 and 0 at full
                // length; looping the first rise would swing between its start value and 1.
                if (self)
                    self->_loops.push_back(Engine::TweenManager::Current()
                                               .Count<float>(1.0f, 0.0f, leg, setter)
                                               .SetLoops(-1, Engine::LoopType::Yoyo));
            });
        _rises.push_back(sequence);
    }
}

void UltimateSweepingTarget::StopValueAnim()
{
    for (auto* list : {&_rises, &_loops})
    {
        // Killed, not completed: completing a rise would move its bar to 1 and start a new loop,
        // and the value to be scored would be lost.
        for (auto& tween : *list)
            tween.Kill();
        list->clear();
    }
}

bool UltimateSweepingTarget::IsSweeping() const
{
    for (const auto* list : {&_rises, &_loops})
        for (const auto& tween : *list)
            if (tween.IsActive())
                return true;
    return false;
}

void UltimateSweepingTarget::Hide()
{
    // Completing the pop-up here would run its last callback, which starts the sweep and enables
    // the button on a target that is going away.
    _showAnimation.Kill();
    if (_sweep.Target)
        _showAnimation = Engine::UiTweens::DoScale(_sweep.Target->Transform(), 0.0f, _sweep.ShowTime)
                             .SetEase(Engine::Ease::OutBack);
}

UltimateSweepingTarget::Level UltimateSweepingTarget::GetCurValueRangeType() const
{
    return UltimateLevelOf(_sweep.Low, _sweep.Mid, _sweep.High, Value(), _sweep.UpperIncluded);
}

float UltimateSweepingTarget::Value() const
{
    // With no bars, or a first bar that is gone, the value is 0, which the default spans score as
    // Low.
    return !_sweep.Bars.empty() && _sweep.Bars.front() ? _sweep.Bars.front()->Value() : 0.0f;
}

void UltimateSweepingTarget::SetValue(float value)
{
    for (const auto& bar : _sweep.Bars)
        if (bar)
            bar->SetValueWithoutNotify(value);
}

void UltimateSweepingTarget::OnDestroy()
{
    _showAnimation.Kill();
    StopValueAnim();
}

} // namespace Cindervault::UI
