#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/tutorial/objects/TutorialObjectBase.h"
#include "game/ui/tutorial/TutorialTarget.h"

namespace Cindervault::Tutorial
{

// An overlay that sits on a target every frame and hides itself, at once, when the target goes away.
class TutorialObjectTargetFollower : public TutorialObjectBase
{
public:
    // The first pass runs now; each later one a frame after.
    void StartFollowTarget(TutorialTarget* target);
    void StopFollow();
    bool IsFollowing() const { return _isFollowing; }

    virtual void UpdateByTarget(TutorialTarget& target) = 0;

protected:
    void OnDisable() override { StopFollow(); }
    void OnDestroy() override { StopFollow(); }

    // Puts the root on the target, then moves it by the offset in its parent's units.
    static void PlaceOn(Engine::RectTransform& root, TutorialTarget& target, Engine::Vec2 offset);

private:
    static Engine::Task<void> Follow(Engine::Ref<TutorialObjectTargetFollower> self,
                                     Engine::Ref<TutorialTarget> target, int generation);

    int _followGeneration = 0;
    bool _isFollowing = false;
};

} // namespace Cindervault::Tutorial
