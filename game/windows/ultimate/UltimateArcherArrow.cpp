/*
 * Plays one arrow shot as a single tween sequence: flight, target mark appearing and growing, a
 * pause, fade-out, then the object switches itself off. SetParts supplies the pieces and timings,
 * and Play may then be called again and again on the same arrow, because it first puts back
 * whatever an earlier shot changed. Missing parts are skipped, so the shot still runs without
 * them.
 */
#include "game/windows/ultimate/UltimateArcherArrow.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

#include <cmath>
#include <numbers>

namespace Cindervault::UI
{

using GlobalEnums::DirectionType;

void UltimateArcherArrow::SetParts(Parts parts, Settings settings)
{
    _parts = std::move(parts);
    _settings = std::move(settings);
}

// The arrow's own object is not activated here, so it has to be active already for the shot to be
// seen.
void UltimateArcherArrow::Play(Engine::Vec2 from, Engine::Vec2 to, DirectionType direction, Level level)
{
    // The earlier shot is finished off before anything is reset; left running, it would go on
    // writing position, scale and alpha over the new values.
    _animation.Complete();
    _animation.Kill();
    // A level with no entry in the map keeps the colour the mark had before.
    if (_parts.ArrowTargetImage)
        if (const auto color = _settings.TargetColors.find(level); color != _settings.TargetColors.end())
            _parts.ArrowTargetImage->SetColor(color->second);
    if (_parts.ArrowTransform)
    {
        // The picture points left to right; it is turned along its flight.
        auto& arrow = _parts.ArrowTransform->Transform();
        // atan2 gives the angle in radians, turned here into degrees: a flight from (0, 0) to (3,
        // 3) gives 45, one straight to the left gives 180.
        arrow.SetRotation(
            static_cast<float>(std::atan2(to.Y - from.Y, to.X - from.X) * 180.0 / std::numbers::pi));
        const bool mirrored = direction == DirectionType::BackLeft || direction == DirectionType::BackRight;
        // The scale is written in both cases, so a flip from an earlier shot does not stay on a
        // reused arrow.
        arrow.SetLocalScale({1, mirrored ? -1.0f : 1.0f});
    }
    if (_parts.CanvasGroup)
        _parts.CanvasGroup->SetAlpha(1);
    if (_parts.ArrowTargetImage)
    {
        _parts.ArrowTargetImage->Object().SetActive(false);
        _parts.ArrowTargetImage->Object().Transform().SetLocalScale(1);
    }
    auto& transform = Object().Transform();
    transform.SetWorldPosition(from);
    Engine::Ref<UltimateArcherArrow> self(this);
    auto& tweens = Engine::TweenManager::Current();
    auto sequence = tweens.CreateSequence();
    sequence.Append(
        tweens
            .Count<float>(0.0f, 1.0f, _settings.MoveToTargetTime,
                          [self, from, to](float t)
                          {
                              // Straight-line blend: from X 100 to X 300, t = 0.25 puts the arrow
                              // at 150.
                              if (self)
                                  self->Object().Transform().SetWorldPosition(
                                      {from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t});
                          })
            .SetEase(Engine::Ease::Linear));
    sequence.AppendCallback(
        [self]
        {
            if (self && self->_parts.ArrowTargetImage)
                self->_parts.ArrowTargetImage->Object().SetActive(true);
        });
    if (_parts.ArrowTargetImage)
        sequence.Append(Engine::UiTweens::DoScale(_parts.ArrowTargetImage->Object().Transform(),
                                                  _settings.TargetScale, _settings.TargetScaleTime)
                            .SetEase(Engine::Ease::InOutBack));
    sequence.AppendInterval(_settings.FadeDelay);
    if (_parts.CanvasGroup)
        sequence.Append(Engine::UiTweens::DoFade(*_parts.CanvasGroup, 0.0f, _settings.FadeOutTime));
    sequence.AppendCallback(
        [self]
        {
            if (self)
                self->Object().SetActive(false);
        });
    // Kept so that the next Play or the component's destruction can stop it.
    _animation = sequence;
}

} // namespace Cindervault::UI
