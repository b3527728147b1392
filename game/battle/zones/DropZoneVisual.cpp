/*
 * Fades a zone's highlight in and out on three separate tracks: the glow, the underlay and the
 * refusal hint. ShowSelection and HideSelection are paired through IsSelectionShowed, so a
 * repeated call does nothing, while the refusal hint has no such flag and restarts each time. Each
 * track keeps its running tween and stops it before starting the next, so that two fades do not
 * pull at the same alpha. Glow and underlay objects are switched off once faded out; the hint's
 * object stays on and is only made clear.
 */
#include "game/battle/zones/DropZoneVisual.h"

#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/ui/LocalizedFormat.h"

namespace Cindervault::GameLogic
{

void DropZoneVisual::Inject(Engine::Container& container)
{
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
}

void DropZoneVisual::Start()
{
    if (_settings.NotSupportedContainer)
        _settings.NotSupportedContainer->SetAlpha(0);
}

void DropZoneVisual::OnDisable()
{
    // Once the zone is inactive, HideNotSupportedSelection returns early, so a hint still showing
    // has to be faded out from here.
    if (_settings.NotSupportedContainer)
    {
        _notSupportedTween.Kill();
        _notSupportedTween =
            Engine::UiTweens::DoFade(*_settings.NotSupportedContainer, 0, _settings.HideDuration);
    }
}

std::string DropZoneVisual::Localized(const std::string& key) const
{
    // Without a localization storage the key itself is shown.
    return _localization ? UI::LocalizedFormat::Format(_localization->GetText(key)) : key;
}

void DropZoneVisual::SetGlowActive(bool active)
{
    for (Engine::Graphic* image : _settings.GlowImages)
        if (image)
            image->Object().SetActive(active);
    for (Engine::CanvasGroup* group : _settings.GlowCanvasGroups)
        if (group)
            group->Object().SetActive(active);
}

void DropZoneVisual::StopGlow()
{
    // A fade with an end runs its end action first, so a hide that is cut short still switches the glow off.
    if (_glowAnim.IsActive())
        _glowAnim.Kill(true);
}

void DropZoneVisual::ShowSelection(GlobalEnums::CardType cardType)
{
    // A second call leaves the running pulse alone, and the hint text stays the one chosen for the
    // first card type.
    if (IsSelectionShowed)
        return;
    IsSelectionShowed = true;
    if (!_settings.GlowImages.empty() || !_settings.GlowCanvasGroups.empty())
    {
        // Must come before the glow is switched on: stopping a hide in progress runs its end
        // action, which switches the glow off.
        StopGlow();
        SetGlowActive(true);
        _glowAnim = PlayGlowAnimation(1, _settings.ShowDuration, 0);
    }
    if (Engine::CanvasGroup* underlay = _settings.SelectionUnderlay)
    {
        // A plain Kill drops a fade out without running its end action, so the underlay is not
        // switched off under the new fade in.
        _underlayTween.Kill();
        underlay->Object().SetActive(true);
        underlay->SetAlpha(0);
        _underlayTween = Engine::UiTweens::DoFade(*underlay, 1, _settings.ShowDuration);
    }
    if (Engine::Text* text = _settings.SelectionText)
    {
        auto key = _settings.SelectionTextKeys.find(cardType);
        const bool hasHint = key != _settings.SelectionTextKeys.end();
        text->Object().SetActive(hasHint);
        if (hasHint)
            text->SetText(Localized(key->second));
    }
}

void DropZoneVisual::HideSelection()
{
    if (!IsSelectionShowed)
        return;
    IsSelectionShowed = false;
    if (!_settings.GlowImages.empty() || !_settings.GlowCanvasGroups.empty())
    {
        StopGlow();
        // The -1 means no start value and no looping: the glow fades once from the alpha it has
        // now, so the end action below can run.
        _glowAnim = PlayGlowAnimation(0, _settings.HideDuration, -1);
        _glowAnim.OnComplete([this] { SetGlowActive(false); });
    }
    if (Engine::CanvasGroup* underlay = _settings.SelectionUnderlay)
    {
        // Finishing a fade in that is still running brings the underlay to full alpha first, so
        // the fade out starts from 1.
        _underlayTween.Kill(true);
        _underlayTween = Engine::UiTweens::DoFade(*underlay, 0, _settings.HideDuration)
                             .OnComplete([underlay] { underlay->Object().SetActive(false); });
    }
}

void DropZoneVisual::ShowNotSupportedSelection(bool isFullZone)
{
    Engine::CanvasGroup* container = _settings.NotSupportedContainer;
    if (!container || !Object().ActiveInHierarchy())
        return;
    if (_settings.NotSupportedText)
        _settings.NotSupportedText->SetText(
            Localized(isFullZone ? _settings.FullZoneTextKey : _settings.NotSupportedTextKey));
    _notSupportedTween.Kill();
    // Each refusal fades in from clear, even when the previous hint is still visible.
    container->SetAlpha(0);
    _notSupportedTween = Engine::UiTweens::DoFade(*container, 1, _settings.ShowDuration);
}

void DropZoneVisual::HideNotSupportedSelection()
{
    Engine::CanvasGroup* container = _settings.NotSupportedContainer;
    if (!container || !Object().ActiveInHierarchy())
        return;
    _notSupportedTween.Kill();
    _notSupportedTween = Engine::UiTweens::DoFade(*container, 0, _settings.HideDuration);
}

// A startValue above -1 is both the starting alpha and the switch for endless looping. The call
// (1, 0.2, 0) swings every glow between 0 and 1, each way taking 0.2, until it is stopped; (0,
// 0.2, -1) fades once from the current alpha to 0.
Engine::Sequence DropZoneVisual::PlayGlowAnimation(float endValue, float duration, float startValue)
{
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    bool first = true;
    auto add = [&](Engine::Tween tween)
    {
        if (startValue > -1)
            tween.From(startValue);
        // The first tween opens the sequence and the others join it, so all glows move in step
        // instead of one after another. The flag is cleared only when a tween is added, so null
        // entries at the head of a list do no harm.
        if (first)
            sequence.Append(tween);
        else
            sequence.Join(tween);
        first = false;
    };
    for (Engine::Graphic* image : _settings.GlowImages)
        if (image)
            add(Engine::UiTweens::DoFade(*image, endValue, duration));
    for (Engine::CanvasGroup* group : _settings.GlowCanvasGroups)
        if (group)
            add(Engine::UiTweens::DoFade(*group, endValue, duration));
    if (startValue > -1)
        sequence.SetLoops(-1, Engine::LoopType::Yoyo);
    return sequence;
}

} // namespace Cindervault::GameLogic
