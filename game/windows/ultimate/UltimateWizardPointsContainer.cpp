/*
 * Drives one segment of a wizard figure from growing in, through the hint and the drag, to fading
 * out. Setup resets the widgets and starts the show animation, whose end unlocks the slider and
 * starts the looping hint. Slider values then arrive in OnMainValueChanged and releases in
 * OnMainPointerUp, until a value of 1 marks the segment as traced and the content is told.
 * AnimateHide shrinks the segment, switches its object off and reports the faded figure. Showing
 * and hiding share one tween handle, while the hint and the success effect have their own.
 */
#include "game/windows/ultimate/UltimateWizardPointsContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/windows/ultimate/UltimateContentClassWizard.h"
#include "game/windows/ultimate/UltimatePointerUpRelay.h"

namespace Cindervault::UI
{

namespace
{
void SetAlpha(Engine::Image* image, float alpha)
{
    if (!image)
        return;
    Engine::Color color = image->GetColor();
    color.A = alpha;
    image->SetColor(color);
}
void Tint(Engine::Image* image,
          const std::map<GameLogic::Effects::UltimateValueRangeType, Engine::Color>& colors,
          GameLogic::Effects::UltimateValueRangeType level)
{
    // A level without an entry in the map leaves the image as it was. Otherwise the whole colour
    // is replaced, alpha included, so a SetAlpha has to come after the Tint of the same image.
    if (const auto found = colors.find(level); image && found != colors.end())
        image->SetColor(found->second);
}
} // namespace

// Call this once per component and before Setup: another call would add a second listener and a
// second relay to the slider.
void UltimateWizardPointsContainer::SetParts(Parts parts, UltimateSettings::FigureGame settings, Looks looks)
{
    _parts = std::move(parts);
    _settings = std::move(settings);
    _looks = std::move(looks);
    // The callbacks hold a Ref and test it, because the slider or a running tween may still call
    // them when this component is gone.
    Engine::Ref<UltimateWizardPointsContainer> self(this);
    if (_parts.SliderMain)
    {
        _parts.SliderMain->OnValueChanged.AddListener(
            [self](float value)
            {
                if (self)
                    self->OnMainValueChanged(value);
            });
        _parts.SliderMain->Object().AddComponent<UltimatePointerUpRelay>(
            [self]
            {
                if (self)
                    self->OnMainPointerUp();
            });
    }
}

void UltimateWizardPointsContainer::Setup(UltimateContentClassWizard& content, Level level, int figure)
{
    _contentWizard = Engine::Ref<UltimateContentClassWizard>(&content);
    _curValueRange = level;
    _figure = figure;
    _isTraced = false;
    // Tweens left from an earlier use must stop before the widgets are reset, or they would go on
    // writing over the fresh values.
    KillAll();
    SetupVisuals(level);
    _initialScale = Object().Transform().LocalScale();
    // The track shows faintly, so the whole figure can be read before it is traced.
    SetAlpha(_parts.SliderBack.Get(), 0.6f);
    // Comes after SetupVisuals, whose tint has just overwritten the alpha of the glow.
    SetAlpha(_parts.SliderGlow.Get(), 0);
    if (_parts.SliderMain)
    {
        // Set without notifying, since OnMainValueChanged takes a value below 1 for a drag and
        // would put the hint away.
        _parts.SliderMain->SetValueWithoutNotify(0);
        _parts.SliderMain->SetInteractable(false);
    }
    if (_parts.SliderTip)
        _parts.SliderTip->SetValueWithoutNotify(0);
    AnimateShow();
}

void UltimateWizardPointsContainer::SetupVisuals(Level level)
{
    Tint(_parts.PointLeft.Get(), _looks.PointColors, level);
    Tint(_parts.PointRight.Get(), _looks.PointColors, level);
    // The completion marks start at scale 0, so they stay unseen until PlaySuccessAnim grows them.
    for (Engine::Image* complete : {_parts.PointLeftComplete.Get(), _parts.PointRightComplete.Get()})
        if (complete)
        {
            Tint(complete, _looks.FillColors, level);
            complete->Object().Transform().SetLocalScale(0);
        }
    Tint(_parts.SliderMainFill.Get(), _looks.FillColors, level);
    Tint(_parts.SliderTipFill.Get(), _looks.FillColors, level);
    if (_parts.SliderTipFill)
        SetAlpha(_parts.SliderTipFill.Get(), 0.45f);
    Tint(_parts.SliderGlow.Get(), _looks.GlowColors, level);
    // Flattened to no height; the success and hide animations open it along Y only.
    if (_parts.SliderGlow)
        _parts.SliderGlow->Object().Transform().SetLocalScale({1, 0});
    if (_parts.SliderMainHandle)
        _parts.SliderMainHandle->SetActive(false);
}

void UltimateWizardPointsContainer::AnimateShow()
{
    _showAnim.Kill();
    if (_parts.SliderTipHandle)
        _parts.SliderTipHandle->SetActive(false);
    auto& tweens = Engine::TweenManager::Current();
    auto& transform = Object().Transform();
    transform.SetLocalScale(0);
    auto sequence = tweens.CreateSequence();
    // Append starts the growth of the whole segment and the Joins below run the points beside it,
    // so everything lasts ShowTime and the callback comes after that.
    sequence.Append(tweens
                        .To<Engine::Vec2>([&transform] { return transform.LocalScale(); },
                                          [&transform](Engine::Vec2 v) { transform.SetLocalScale(v); },
                                          _initialScale, _settings.ShowTime)
                        .SetTarget(&transform)
                        .SetEase(Engine::Ease::OutBack));
    for (Engine::Image* point : {_parts.PointLeft.Get(), _parts.PointRight.Get()})
        if (point)
        {
            point->Object().Transform().SetLocalScale(0);
            sequence.Join(Engine::UiTweens::DoScale(point->Object().Transform(), 1.0f, _settings.ShowTime));
        }
    Engine::Ref<UltimateWizardPointsContainer> self(this);
    sequence.AppendCallback(
        [self]
        {
            if (!self)
                return;
            // Unlocked only now, so the player cannot drag while the segment is still growing.
            if (self->_parts.SliderMain)
                self->_parts.SliderMain->SetInteractable(true);
            if (self->_parts.SliderMainHandle)
                self->_parts.SliderMainHandle->SetActive(true);
            self->PlaySliderTipAnim();
            if (self->_parts.SliderTip)
                self->_parts.SliderTip->SetValueWithoutNotify(0);
        });
    _showAnim = sequence;
}

// Restarts the hint from its opening delay. With a delay of 0.5 and an animation time of 1, for
// example, a loop lasts 2.5 seconds: a pause to 0.5, a run forward with the handle shown to 1.5,
// then a run back without it to 2.5.
void UltimateWizardPointsContainer::PlaySliderTipAnim()
{
    _tipAnim.Kill();
    if (!_parts.SliderTip)
        return;
    auto& tip = _parts.SliderTip->Object().Transform();
    // Undoes the flattening that OnMainValueChanged applies when a drag begins.
    tip.SetLocalScale(1);
    Engine::Ref<UltimateWizardPointsContainer> self(this);
    auto setValue = [self](float value)
    {
        if (self && self->_parts.SliderTip)
            self->_parts.SliderTip->SetValueWithoutNotify(value);
    };
    auto showHandle = [self](bool shown)
    {
        if (self && self->_parts.SliderTipHandle)
            self->_parts.SliderTipHandle->SetActive(shown);
    };
    auto& tweens = Engine::TweenManager::Current();
    auto sequence = tweens.CreateSequence();
    sequence.AppendInterval(_settings.TipAnimShowDelay);
    sequence.AppendCallback([showHandle] { showHandle(true); });
    sequence.Append(tweens.Count<float>(0.0f, 1.0f, _settings.TipAnimTime, setValue));
    sequence.AppendCallback([showHandle] { showHandle(false); });
    sequence.Append(tweens.Count<float>(1.0f, 0.0f, _settings.TipAnimTime, setValue));
    // Loops without end, so the hint stops only when _tipAnim is killed.
    sequence.SetLoops(-1);
    _tipAnim = sequence;
}

// Values such as 0.4 or 0.99 mean a drag under way and just put the hint away; 1 completes the
// segment. After that the guard drops further values, so the content hears of one completion per
// Setup.
void UltimateWizardPointsContainer::OnMainValueChanged(float value)
{
    if (_isTraced)
        return;
    if (value < 1)
    {
        _tipAnim.Kill();
        if (_parts.SliderTip)
            _parts.SliderTip->Object().Transform().SetLocalScale({1, 0});
        if (_parts.SliderTipHandle)
            _parts.SliderTipHandle->SetActive(false);
        return;
    }
    // Set before anything else reacts, so that the release ending this drag finds the segment
    // traced and does not snap the slider back.
    _isTraced = true;
    if (_parts.SliderMain)
        _parts.SliderMain->SetInteractable(false);
    // Started before the content is told, so that if the content hides the segment at once,
    // AnimateHide has a success animation to complete.
    PlaySuccessAnim();
    if (_contentWizard)
        _contentWizard->OnPointComplete();
}

void UltimateWizardPointsContainer::OnMainPointerUp()
{
    if (_isTraced || !_parts.SliderMain)
        return;
    _parts.SliderMain->SetValueWithoutNotify(0);
    PlaySliderTipAnim();
    // The killed hint leaves its slider where it stopped, say at 0.6, and that would show all
    // through the opening delay.
    if (_parts.SliderTip)
        _parts.SliderTip->SetValueWithoutNotify(0);
}

// Shrinks the hint and the end points while the completion marks grow to twice their size and the
// track fades. The glow opens alongside them and closes in a step appended after them.
void UltimateWizardPointsContainer::PlaySuccessAnim()
{
    _tipAnim.Kill();
    _successAnim.Kill();
    if (_parts.SliderMainHandle)
        _parts.SliderMainHandle->SetActive(false);
    auto& tweens = Engine::TweenManager::Current();
    auto sequence = tweens.CreateSequence();
    if (_parts.SliderTip)
        sequence.Join(Engine::UiTweens::DoScale(_parts.SliderTip->Object().Transform(), Engine::Vec2{1, 0},
                                                _settings.HideTime));
    for (Engine::Image* point : {_parts.PointLeft.Get(), _parts.PointRight.Get()})
        if (point)
            sequence.Join(Engine::UiTweens::DoScale(point->Object().Transform(), 0.0f, _settings.HideTime));
    for (Engine::Image* point : {_parts.PointLeftComplete.Get(), _parts.PointRightComplete.Get()})
        if (point)
            sequence.Join(Engine::UiTweens::DoScale(point->Object().Transform(), 2.0f, _settings.HideTime));
    if (_parts.SliderBack)
        sequence.Join(
            Engine::UiTweens::DoFade(*_parts.SliderBack, _settings.BackFadeValue, _settings.GlowShowTime));
    if (_parts.SliderGlow)
    {
        sequence.Join(Engine::UiTweens::DoFade(*_parts.SliderGlow, 1.0f, _settings.GlowShowTime));
        sequence.Join(Engine::UiTweens::DoScale(_parts.SliderGlow->Object().Transform(),
                                                Engine::Vec2{1, _settings.GlowMaxScale},
                                                _settings.GlowScaleTime));
        sequence.Append(Engine::UiTweens::DoScale(_parts.SliderGlow->Object().Transform(), Engine::Vec2{1, 0},
                                                  _settings.GlowHideTime));
    }
    _successAnim = sequence;
}

void UltimateWizardPointsContainer::AnimateHide()
{
    _showAnim.Kill();
    // Completed rather than killed, so its widgets jump to their end values and its glow tweens
    // cannot compete with the ones started below.
    _successAnim.Complete();
    if (_parts.SliderMain)
        _parts.SliderMain->SetInteractable(false);
    auto& tweens = Engine::TweenManager::Current();
    auto& transform = Object().Transform();
    auto sequence = tweens.CreateSequence();
    if (_parts.SliderGlow)
    {
        // Back to the closed, transparent state, so the glow flashes again from the beginning.
        SetAlpha(_parts.SliderGlow.Get(), 0);
        _parts.SliderGlow->Object().Transform().SetLocalScale({1, 0});
        sequence.Join(Engine::UiTweens::DoFade(*_parts.SliderGlow, 1.0f, _settings.GlowShowTime));
        sequence.Join(Engine::UiTweens::DoScale(_parts.SliderGlow->Object().Transform(),
                                                Engine::Vec2{1, _settings.GlowMaxScale},
                                                _settings.GlowScaleTime));
    }
    sequence.AppendInterval(_settings.HideDelay);
    sequence.Append(
        Engine::UiTweens::DoScale(transform, 0.0f, _settings.HideTime).SetEase(Engine::Ease::InBack));
    Engine::Ref<UltimateWizardPointsContainer> self(this);
    // Copied when hiding starts, so the callback reports the figure that faded even if _figure
    // changes meanwhile.
    const int figure = _figure;
    sequence.AppendCallback(
        [self, figure]
        {
            // The next figure may reuse this very segment and kill this sequence: copy what is needed first,
            // and switch the segment off before the content picks its next one.
            const Engine::Ref<UltimateWizardPointsContainer> segment = self;
            if (!segment)
                return;
            const Engine::Ref<UltimateContentClassWizard> content = segment->_contentWizard;
            segment->Object().SetActive(false);
            if (content)
                content->OnFigureFaded(figure);
        });
    // Kept in the handle that showing uses, so a new Setup cancels a pending hide together with
    // its report to the content.
    _showAnim = sequence;
}

void UltimateWizardPointsContainer::KillAll()
{
    _showAnim.Kill();
    _tipAnim.Kill();
    _successAnim.Kill();
}

// The show tween captures the transform by plain reference with no check, so it must not outlive
// the object; the endless hint has to be stopped too.
void UltimateWizardPointsContainer::OnDestroy()
{
    KillAll();
}

} // namespace Cindervault::UI
