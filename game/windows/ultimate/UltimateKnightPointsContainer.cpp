/*
 * Runs two points and the bar between them as one unit. Setup turns and spreads the pair at
 * random, starts both points and grows the bar; once the bar is up, PlaySliderAnim loops the swipe
 * hint and thins the bar over the lifetime. A pair ends when the content calls Hide, after a swipe
 * or at the end of the game, or when a point expires, which hides the pair and asks the content
 * for the next one. _isHidden makes sure that an expiry hands over only once.
 */
#include "game/windows/ultimate/UltimateKnightPointsContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/RandomUtils.h"
#include "game/windows/ultimate/UltimateContentClassKnight.h"
#include "game/windows/ultimate/UltimateKnightPoint.h"

#include <cmath>

namespace Cindervault::UI
{

using Utils::RandomUtils;

void UltimateKnightPointsContainer::SetParts(Parts parts, Settings settings)
{
    _parts = std::move(parts);
    _settings = std::move(settings);
    // The resting positions are stored here because RandomizePoints adds its spread to them;
    // starting from the current positions would push a reused pair further apart each time.
    if (_parts.PointRight)
        _pointRightInitialPos = _parts.PointRight->Object().Transform().AnchoredPosition();
    if (_parts.PointLeft)
        _pointLeftInitialPos = _parts.PointLeft->Object().Transform().AnchoredPosition();
}

void UltimateKnightPointsContainer::Setup(UltimateContentClassKnight& content, Level level,
                                          float timeToExpire)
{
    // A pair from an earlier round was deactivated and marked hidden by Hide, so both have to be
    // undone before it can be swiped or expire again.
    Object().SetActive(true);
    _isHidden = false;
    _ultimateRange = level;
    _contentKnight = Engine::Ref<UltimateContentClassKnight>(&content);
    // Placed before the points and the bar start to grow, so that they do not jump once visible;
    // this also sets the bar's width and the place of the result text.
    RandomizePoints();
    for (auto* point : {_parts.PointRight.Get(), _parts.PointLeft.Get()})
        if (point)
        {
            point->Object().SetActive(true);
            point->Setup(*this, level, timeToExpire);
        }
    if (const auto color = _settings.FillColors.find(level); color != _settings.FillColors.end())
    {
        if (_parts.SliderFill)
            _parts.SliderFill->SetColor(color->second);
        if (_parts.HandleImage)
            _parts.HandleImage->SetColor(color->second);
    }
    // On a reused pair this may still be the hide tween, whose end would deactivate the whole
    // object during the new round.
    _sliderScaleAnim.Kill();
    if (_parts.HandleImage)
        _parts.HandleImage->Object().SetActive(false);
    if (!_parts.ProgressSlider)
        return;
    auto& bar = _parts.ProgressSlider->Object().Transform();
    // Y starts at 0 so that the bar grows in height. X goes back to 1 because the hint may have
    // left the bar mirrored at -1.
    bar.SetLocalScale({1, 0});
    Engine::Ref<UltimateKnightPointsContainer> self(this);
    _sliderScaleAnim = Engine::TweenManager::Current()
                           .To<Engine::Vec2>([&bar] { return bar.LocalScale(); },
                                             [&bar](Engine::Vec2 v) { bar.SetLocalScale(v); },
                                             Engine::Vec2{1, 1}, _settings.SliderShowTime)
                           .SetTarget(&bar)
                           .SetEase(Engine::Ease::OutBack)
                           .OnComplete(
                               [self, timeToExpire]
                               {
                                   // The hint replaces this very tween: copy what is needed first.
                                   const Engine::Ref<UltimateKnightPointsContainer> pair = self;
                                   const float lifetime = timeToExpire;
                                   if (!pair)
                                       return;
                                   if (pair->_parts.HandleImage)
                                       pair->_parts.HandleImage->Object().SetActive(true);
                                   if (pair->_parts.ProgressSlider)
                                       pair->_parts.ProgressSlider->SetValueWithoutNotify(0);
                                   pair->PlaySliderAnim(lifetime);
                               });
}

void UltimateKnightPointsContainer::RandomizePoints()
{
    const float angle = RandomUtils::RandomFloat(0, 360);
    Object().Transform().SetRotation(angle);
    float spread = RandomUtils::RandomFloat(_settings.XPosOffsetMinMax.X, _settings.XPosOffsetMinMax.Y);
    // Folds the angle so that a turn to either side counts alike: 300 becomes 60 and 200 becomes
    // 160. The result runs from 0, unturned, to 180, upside down.
    const float folded = angle <= 180 ? angle : 360 - angle;
    // The extra spread is drawn only for folded angles between the two limits, both included, and
    // comes on top of the first one.
    if (folded >= _settings.YAdditionalOffsetConditions.X &&
        folded <= _settings.YAdditionalOffsetConditions.Y)
        spread += RandomUtils::RandomFloat(_settings.YPosAdditionalOffsetMinMax.X,
                                           _settings.YPosAdditionalOffsetMinMax.Y);
    // The points move apart along the pair's own X axis, which turns with the pair. With resting X
    // values of 100 and -100 and a spread of 20 they land at 120 and -120, and the bar below
    // becomes 240 wide.
    const Engine::Vec2 right{_pointRightInitialPos.X + spread, _pointRightInitialPos.Y};
    const Engine::Vec2 left{_pointLeftInitialPos.X - spread, _pointLeftInitialPos.Y};
    if (_parts.PointRight)
        _parts.PointRight->Object().Transform().SetAnchoredPosition(right);
    if (_parts.PointLeft)
        _parts.PointLeft->Object().Transform().SetAnchoredPosition(left);
    if (_parts.ProgressSlider)
    {
        auto& bar = _parts.ProgressSlider->Object().Transform();
        // The sum of the two distances from the centre equals the gap between the points only
        // while they lie on opposite sides of it.
        bar.SetSizeDelta({std::abs(left.X) + std::abs(right.X), bar.SizeDelta().Y});
    }
    // Past 90 the pair is more than halfway turned over, which swaps its top and bottom: at 200
    // degrees the folded 160 picks EffectPosBottom, at 300 the folded 60 picks EffectPosTop.
    _effectPosition = folded > 90 ? _parts.EffectPosBottom : _parts.EffectPosTop;
}

void UltimateKnightPointsContainer::PlaySliderAnim(float timeToExpire)
{
    _sliderValueAnim.Kill();
    // This also ends the pop-up tween whose completion leads here; the handle is used again for
    // the thinning below.
    _sliderScaleAnim.Kill();
    if (!_parts.ProgressSlider)
        return;
    _parts.ProgressSlider->Object().SetActive(true);
    Engine::Ref<UltimateKnightPointsContainer> self(this);
    auto& tweens = Engine::TweenManager::Current();
    auto setValue = [self](float value)
    {
        if (self && self->_parts.ProgressSlider)
            self->_parts.ProgressSlider->SetValueWithoutNotify(value);
    };
    // The hint sweeps one way, mirrors, and sweeps back.
    auto& bar = _parts.ProgressSlider->Object().Transform();
    auto sequence = tweens.CreateSequence();
    // Needed at the start of each loop, because the sweep back runs with the handle hidden.
    sequence.AppendCallback(
        [self]
        {
            if (self && self->_parts.HandleImage)
                self->_parts.HandleImage->Object().SetActive(true);
        });
    sequence.Append(tweens.Count<float>(0.0f, 1.0f, _settings.SliderAnimTime, setValue));
    sequence.AppendCallback(
        [self, &bar]
        {
            if (!self)
                return;
            // The flip is relative, so the loops alternate: the first sweeps at X 1 and then -1,
            // the second at -1 and then 1.
            bar.SetLocalScale({-bar.LocalScale().X, bar.LocalScale().Y});
            if (self->_parts.HandleImage)
                self->_parts.HandleImage->Object().SetActive(false);
        });
    sequence.Append(tweens.Count<float>(1.0f, 0.0f, _settings.SliderAnimTime, setValue));
    // A count of -1 repeats without end, so the hint runs until it is killed.
    sequence.SetLoops(-1);
    _sliderValueAnim = sequence;
    // Runs beside the hint on the same bar, so it writes only Y and reads X afresh at each step;
    // writing a fixed X would undo the flip. It ends at 0.3, the same scale at which the points
    // expire.
    _sliderScaleAnim = tweens
                           .To<float>([&bar] { return bar.LocalScale().Y; },
                                      [&bar](float y) {
                                          bar.SetLocalScale({bar.LocalScale().X, y});
                                      },
                                      0.3f, timeToExpire)
                           .SetTarget(&bar);
}

void UltimateKnightPointsContainer::HideSlider()
{
    _sliderValueAnim.Complete();
    _sliderValueAnim.Kill();
    _sliderScaleAnim.Kill();
    Engine::Ref<UltimateKnightPointsContainer> self(this);
    // Without a bar there is no closing tween to wait for, so the object goes at once.
    if (!_parts.ProgressSlider)
    {
        Object().SetActive(false);
        return;
    }
    auto& bar = _parts.ProgressSlider->Object().Transform();
    // X is left as it is, so a mirrored bar closes in place. The object stays active until the bar
    // is gone, since deactivating it earlier would cut the closing short.
    _sliderScaleAnim = Engine::TweenManager::Current()
                           .To<float>([&bar] { return bar.LocalScale().Y; },
                                      [&bar](float y) {
                                          bar.SetLocalScale({bar.LocalScale().X, y});
                                      },
                                      0.0f, _settings.SliderHideTime)
                           .SetTarget(&bar)
                           .SetEase(Engine::Ease::InBack)
                           .OnComplete(
                               [self]
                               {
                                   if (!self)
                                       return;
                                   if (self->_parts.ProgressSlider)
                                       self->_parts.ProgressSlider->SetValueWithoutNotify(0);
                                   self->Object().SetActive(false);
                               });
}

void UltimateKnightPointsContainer::Hide()
{
    // From here on the content refuses swipes on this pair and OnPointExpire ignores its points,
    // although they are still shrinking on screen.
    _isHidden = true;
    for (auto* point : {_parts.PointRight.Get(), _parts.PointLeft.Get()})
        if (point)
            point->Hide();
    HideSlider();
}

void UltimateKnightPointsContainer::OnPointExpire(UltimateKnightPoint&)
{
    // Both points expire together; the second one finds the pair already gone. The pair hides before the
    // next one is taken: at a wave's end the pool may hand this very pair out again, which must then stay.
    if (_isHidden)
        return;
    Hide();
    if (_contentKnight)
    {
        // A start point still held from this pair would block the next press, as the content takes
        // a new start only while it has none.
        _contentKnight->ClearCurPoint();
        _contentKnight->TrySpawnPoint();
    }
}

void UltimateKnightPointsContainer::OnPointerDown(UltimateKnightPoint& point)
{
    if (_contentKnight)
        _contentKnight->OnPointerDown(point);
}

void UltimateKnightPointsContainer::OnPointerEnter(UltimateKnightPoint& point)
{
    if (_contentKnight)
        _contentKnight->OnPointerEnter(point, *this);
}

void UltimateKnightPointsContainer::OnPointerUp()
{
    if (_contentKnight)
        _contentKnight->OnPointerUp();
}

void UltimateKnightPointsContainer::OnDestroy()
{
    // The hint loops without end and would not stop by itself when the pair is destroyed.
    _sliderValueAnim.Kill();
    _sliderScaleAnim.Kill();
}

} // namespace Cindervault::UI
