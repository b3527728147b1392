/*
 * Shows a rating word that fades in, stands and fades out while it drifts upwards, then switches
 * its object off. Inject should come before Show for the word to be translated. Show may be called
 * again during a run and starts over.
 */
#include "game/battle/effects/EffectUltimateText.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/effects/EffectUltimateTextParameters.h"
#include "game/data/LocalizationConfigStorage.h"

namespace Cindervault::GameLogic::Effects
{

void EffectUltimateText::Inject(Engine::Container& container)
{
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
}

// Missing parameters, or parameters of another kind, count as Low, since the cast then gives null.
void EffectUltimateText::Show(const IEffectParameters* parameters)
{
    const auto* rating = dynamic_cast<const EffectUltimateTextParameters*>(parameters);
    const UltimateValueRangeType range = rating ? rating->ValueRangeType : UltimateValueRangeType::Low;
    if (_text == nullptr)
        return;
    if (auto colour = _textColors.find(range); colour != _textColors.end())
        _text->SetColor(colour->second);
    // Without a localization storage the raw key, such as "ultimate_value_low", is shown.
    if (auto key = _textKeys.find(range); key != _textKeys.end())
        _text->SetText(_localization ? _localization->GetText(key->second) : key->second);
    Object().SetActive(true);

    // A restart begins afresh; the old run's ending must not switch off the new one.
    _anim.Kill();
    _move.Kill();
    Engine::RectTransform& transform = _text->Transform();
    transform.SetAnchoredPosition({0, 0});
    // The rise lasts as long as the whole fade sequence: 0.2 + 0.6 + 0.4 = 1.2 seconds by default.
    _move = Engine::UiTweens::DoAnchorPosY(transform, _endPosY, _fadeInTime + _showTime + _fadeOutTime);
    _text->SetAlpha(0);
    _anim = Engine::TweenManager::Current().CreateSequence();
    _anim.Append(Engine::UiTweens::DoFade(*_text, 1, _fadeInTime));
    _anim.AppendInterval(_showTime);
    _anim.Append(Engine::UiTweens::DoFade(*_text, 0, _fadeOutTime));
    // Being inactive is what lets the effects manager reuse this instance.
    _anim.OnComplete([this] { Object().SetActive(false); });
    _anim.SetLink(LifetimeToken());
}

} // namespace Cindervault::GameLogic::Effects
