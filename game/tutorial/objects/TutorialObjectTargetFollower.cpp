/*
 * Keeps an overlay on its target with a coroutine that runs once a frame. Each start or stop
 * raises a generation number, and a loop ends when its own number is no longer current: a loop
 * begun with 4 quits after a stop makes it 5. This allows a restart without two loops moving the
 * same overlay.
 */
#include "game/tutorial/objects/TutorialObjectTargetFollower.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Cindervault::Tutorial
{

void TutorialObjectTargetFollower::StartFollowTarget(TutorialTarget* target)
{
    StopFollow();
    _isFollowing = true;
    Engine::Forget(Follow(this, target, _followGeneration));
}

void TutorialObjectTargetFollower::StopFollow()
{
    ++_followGeneration;
    _isFollowing = false;
}

void TutorialObjectTargetFollower::PlaceOn(Engine::RectTransform& root, TutorialTarget& target,
                                           Engine::Vec2 offset)
{
    const Vec3 point = target.CalculatePosition();
    root.SetWorldPosition({point.X, point.Y});
    const Engine::Vec2 local = root.LocalPosition();
    root.SetLocalPosition({local.X + offset.X, local.Y + offset.Y});
}

Engine::Task<void> TutorialObjectTargetFollower::Follow(Engine::Ref<TutorialObjectTargetFollower> self,
                                                        Engine::Ref<TutorialTarget> target, int generation)
{
    // Checked again after each wait, because the overlay may have been destroyed or restarted in
    // the meantime.
    while (self && self->_followGeneration == generation)
    {
        const bool targetShown =
            target && !target->Object().IsDestroying() && target->Object().ActiveInHierarchy();
        if (!self->Object().ActiveInHierarchy() || !targetShown)
        {
            // A lost target hides the overlay directly, with no fade.
            self->_isFollowing = false;
            self->Object().SetActive(false);
            co_return;
        }
        self->UpdateByTarget(*target);
        co_await Engine::NextFrame();
    }
}

} // namespace Cindervault::Tutorial
