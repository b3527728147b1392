/*
 * Turns one flight description into a tween sequence: the icon is put at its start at once, then
 * switched on, moved along a random curve, grown, shrunk and finally switched off. What the
 * sequence needs is copied out of the info first, so the info may change while the flight runs.
 */
#include "game/battle/effects/FlyingParticleAnimationCurved.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/BezierCurve.h"
#include "game/foundation/DoTweenExtensions.h"

namespace Cindervault::GameLogic::Effects
{

Engine::Sequence FlyingParticleAnimationCurved::GetAnimation(const ParticleAnimationInfo& info) const
{
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    if (info.Particle == nullptr)
        return sequence;
    // Captured now: the manager points info.Particle at the next icon as soon as this call returns.
    Engine::RectTransform& particle = *info.Particle;
    Engine::Ref<Engine::GameObject> object(&particle.Object());
    const std::function<void()> completeAction = info.CompleteAction;
    // A negative interval counts as 0.
    const double interval = info.Interval > 0 ? info.Interval : 0;

    // Drawn anew on each call, so icons with the same start and end spread out over different
    // curves.
    const Utils::BezierCurve curve = Utils::BezierCurve::GenerateRandomCurveWithBackOffset(
        {info.StartPosition.X, info.StartPosition.Y, 0},
        {info.DestinationPosition.X, info.DestinationPosition.Y, 0}, static_cast<float>(_curveRange),
        static_cast<float>(_curveReturnDistance));
    // A pooled icon may still have the place and the 0.5 scale its last flight ended with, so both
    // are reset before it shows.
    particle.SetWorldPosition(info.StartPosition);
    particle.SetLocalScale(_startScaleValue);

    sequence.AppendCallback(
        [object]
        {
            if (object)
                object->SetActive(true);
        });
    Engine::Tween move = Utils::DoTweenExtensions::DOBezierCurveMove(
        &particle, curve, _curveAnimTime + interval, Engine::Ease::Linear);
    move.SetEase(_particleAccelerationCurve);
    sequence.Append(move);
    // With the default times and an interval of 0.5, the move lasts 1.5 s, the growth runs from
    // 0.6 to 1.1 and the shrinking from 1.2 to 1.5, ending together with the move. The two scale
    // tweens must not overlap, as both write the same scale.
    sequence.Insert(_upScaleStartTime + interval,
                    Engine::UiTweens::DoScale(particle, _upScaleValue, _upScaleDuration));
    sequence.Insert(_downScaleStartTime + interval,
                    Engine::UiTweens::DoScale(particle, _downScaleValue, _downScaleDuration));
    sequence.OnComplete(
        [object, completeAction]
        {
            // The action runs even if the icon is gone. The icon is tested only afterwards,
            // because the action itself may destroy it.
            if (completeAction)
                completeAction();
            if (object)
                object->SetActive(false);
        });
    return sequence;
}

} // namespace Cindervault::GameLogic::Effects
