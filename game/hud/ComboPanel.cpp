/*
 * Shows the running combo as a count, a multiplier and a time bar, and follows the combo manager
 * through signals. Show paints the present state at once and then subscribes; from there on the
 * count and value handlers read the manager anew and animate the change, while the time handler
 * takes its number from the signal. Unlisten drops the subscriptions and finishes both text
 * animations, and showing, hiding and destroying all pass through it. Inject has to run before
 * Show, which uses both service pointers unchecked.
 */
#include "game/hud/ComboPanel.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/text/RichText.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/ComboManager.h"
#include "game/foundation/signals/BattleSignals.h"

#include <fmt/format.h>

#include <cstdlib>
#include <utility>

namespace Cindervault::UI
{

using GlobalEnums::ComboType;

void ComboPanel::Inject(Engine::Container& container)
{
    _comboManager = &container.Resolve<GameLogic::Battle::ComboManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
}

// 1.5 is printed as "1.50" and ends as "x1.5"; 2 is printed as "2.00", loses both zeros and then
// the bare point, and ends as "x2". The printed point also stops the loop, so the zero of 10
// survives.
std::string ComboPanel::ValueText(float value)
{
    // "x{0:0.##}": at most two decimals, no trailing zeros.
    std::string number = fmt::format("{:.2f}", value);
    while (!number.empty() && number.back() == '0')
        number.pop_back();
    if (!number.empty() && number.back() == '.')
        number.pop_back();
    return "x" + number;
}

Engine::Task<void> ComboPanel::Show(UIWindowArgsPtr args)
{
    // A fade left over from ForceHide would go on lowering the alpha and switch the object off at
    // its end, so it goes before the alpha returns to 1.
    std::exchange(_fade, {}).Kill();
    CanvasGroup().SetAlpha(1);
    Object().SetAsFirstSibling();
    if (auto* count = _parts.ComboCountText.Get())
        count->SetText("x" + std::to_string(_comboManager->CurComboCount()));
    if (auto* value = _parts.ComboValueText.Get())
        value->SetText(ValueText(_comboManager->CurComboValue()));
    if (auto* bar = _parts.TimeProgress.Get())
        bar->SetFillAmount(1);
    Restyle(false);
    // Showing the panel twice in a row must not leave two sets of handlers, so the old set is
    // dropped before the new one is added.
    Unlisten();
    _subscriptions.Add(
        _signalBus->SubscribeScoped<GameEvents::ComboCountChangedSignal>([this] { OnCountChanged(); }));
    _subscriptions.Add(
        _signalBus->SubscribeScoped<GameEvents::ComboValueChangedSignal>([this] { OnValueChanged(); }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::ComboTimeChangedSignal>(
        [this](const GameEvents::ComboTimeChangedSignal& signal)
        {
            if (auto* bar = _parts.TimeProgress.Get())
                bar->SetFillAmount(signal.TimeProgress);
        }));
    co_await ShowBase(std::move(args));
    // Set after the await, so that the panel ends up taking no input whatever the base did to the
    // group while showing it.
    CanvasGroup().SetInteractable(false);
}

Engine::Task<void> ComboPanel::Hide()
{
    Unlisten();
    // Reset before the forced Restyle, which paints the tier held in _curType and does not ask the
    // manager.
    _curType = ComboType::Default;
    Restyle(true);
    co_await HideBase();
}

void ComboPanel::ForceHide()
{
    Unlisten();
    _curType = ComboType::Default;
    Restyle(true);
    std::exchange(_fade, {}).Kill();
    // The fade's callback holds this reference and not the panel itself, so it can test whether
    // the object still exists when the fade ends.
    Engine::Ref<Engine::GameObject> self(&Object());
    _fade = Engine::UiTweens::DoFade(CanvasGroup(), 0, ForceHideFadeTime)
                .SetEase(Engine::Ease::Linear)
                .OnComplete(
                    [self]
                    {
                        if (self)
                            self->SetActive(false);
                    });
}

void ComboPanel::OnDestroy()
{
    Unlisten();
    std::exchange(_fade, {}).Kill();
}

// The animations are completed, not killed, so that the labels end at their final scale and are
// not left half grown. Each handle is emptied before the call, so nothing run by it finds the old
// animation still in place.
void ComboPanel::Unlisten()
{
    _subscriptions.Clear();
    std::exchange(_countAnimation, {}).Complete();
    std::exchange(_valueAnimation, {}).Complete();
}

void ComboPanel::OnCountChanged()
{
    Engine::Text* count = _parts.ComboCountText.Get();
    if (!count)
        return;
    std::exchange(_countAnimation, {}).Complete();
    const ComboType tier = _comboManager->CurComboType();
    // _curType is still the tier painted last, because Restyle runs later, at the peak of the
    // pulse. The effect therefore lights only on a move to another tier, and not on a fall back to
    // Default.
    if (tier != ComboType::Default && tier != _curType)
        if (auto* effect = _parts.ComboCountEffect.Get())
            effect->SetActive(true);
    // Taken now, so the callback writes this signal's count even if the manager has moved on by
    // then. The tier is read afresh in Restyle.
    const int shown = _comboManager->CurComboCount();
    Engine::Ref<Engine::Text> label(count);
    _countAnimation =
        Engine::TweenManager::Current()
            .CreateSequence()
            .Append(Engine::UiTweens::DoScale(count->Object().Transform(), _tuning.CountUpscaleValue,
                                              _tuning.CountUpscaleTime))
            .AppendCallback(
                [this, label, shown]
                {
                    if (!label)
                        return;
                    label->SetText("x" + std::to_string(shown));
                    Restyle(false);
                })
            .Append(Engine::UiTweens::DoScale(count->Object().Transform(), 1.0f, _tuning.CountUpscaleTime))
            .SetLink(Object().LifetimeToken());
}

void ComboPanel::OnValueChanged()
{
    Engine::Text* value = _parts.ComboValueText.Get();
    if (!value)
        return;
    std::exchange(_valueAnimation, {}).Complete();
    std::string start = value->GetText();
    if (!start.empty() && start.front() == 'x')
        start.erase(0, 1);
    // Counting starts from the number on screen: "x1.5" has lost its x and gives 1.5. A text
    // without a number gives 0.
    const float from = std::strtof(start.c_str(), nullptr);
    const float to = _comboManager->CurComboValue();
    Engine::Ref<Engine::Text> label(value);
    auto& tweens = Engine::TweenManager::Current();
    // The label grows, counts and shrinks one step after another; with the default tuning that
    // takes 0.1 + 0.3 + 0.1 = 0.5.
    _valueAnimation =
        tweens.CreateSequence()
            .Append(Engine::UiTweens::DoScale(value->Object().Transform(), _tuning.ValueUpscaleValue,
                                              _tuning.ValueUpscaleTime))
            .Append(tweens.Count<float>(from, to, _tuning.ValueChangeTime,
                                        [label](float shown)
                                        {
                                            if (label)
                                                label->SetText(ValueText(shown));
                                        }))
            .Append(Engine::UiTweens::DoScale(value->Object().Transform(), 1.0f, _tuning.ValueUpscaleTime))
            .SetLink(Object().LifetimeToken());
}

// Unforced, it follows the manager and stops early if the tier is already painted. Forced, it
// repaints the tier the caller has put in _curType. A colour that cannot be parsed leaves the
// label's or glow's present colour alone.
void ComboPanel::Restyle(bool isForced)
{
    const ComboType tier = isForced ? _curType : _comboManager->CurComboType();
    if (!isForced && tier == _curType)
        return;
    if (const auto settings = _comboManager->GetCurrentComboTextSettings(tier))
    {
        if (auto* count = _parts.ComboCountText.Get())
            if (auto colour = Engine::RichText::ParseColor(settings->GradientPreset))
                count->SetColor(*colour);
        if (auto* glow = _parts.ComboCountGlow.Get())
            if (auto colour = Engine::RichText::ParseColor(settings->GlowColor))
                glow->SetColor(*colour);
    }
    _curType = tier;
}

} // namespace Cindervault::UI
