/*
 * Turns the trail's object along the swipe, slides it from start to end, waits, then switches it
 * off. Both phases sit in one sequence, so a single Kill stops them together.
 */
#include "game/windows/ultimate/UltimateKnightTrail.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <numbers>

namespace Cindervault::UI
{

void UltimateKnightTrail::PlayTrailMoveAnim(Engine::Vec2 start, Engine::Vec2 end)
{
    // An earlier run has to stop first, or its remaining steps would keep moving the object and
    // its last callback would hide the new slash midway.
    _successTrailAnim.Kill();
    auto& transform = Object().Transform();
    transform.SetWorldPosition(start);
    // The angle in degrees of the line from start to end: from (0, 0) to (100, 100) it is 45.
    transform.SetRotation(
        static_cast<float>(std::atan2(end.Y - start.Y, end.X - start.X) * 180.0 / std::numbers::pi));
    Engine::Ref<Engine::GameObject> object(&Object());
    auto& tweens = Engine::TweenManager::Current();
    auto sequence = tweens.CreateSequence();
    sequence.Append(
        tweens.Count<float>(0.0f, 1.0f, _successTrailTime,
                            [object, start, end](float t)
                            {
                                if (object)
                                    object->Transform().SetWorldPosition(
                                        {start.X + (end.X - start.X) * t, start.Y + (end.Y - start.Y) * t});
                            }));
    sequence.AppendInterval(_successTrailHideDelay);
    sequence.AppendCallback(
        [object]
        {
            // The object ends up inactive, and this method does not switch it on again for a later
            // run.
            if (object)
                object->SetActive(false);
        });
    _successTrailAnim = sequence;
}

} // namespace Cindervault::UI
