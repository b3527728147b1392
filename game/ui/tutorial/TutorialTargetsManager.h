#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/tutorial/TutorialTarget.h"

#include <vector>

namespace Cindervault::Tutorial
{

// The registry of targets, in registration order. Targets never leave by themselves; destroyed ones stay
// until an active look-up sweeps them out.
class TutorialTargetsManager
{
public:
    void AddTutorialTarget(TutorialTarget& target);
    // The first registered target with the tag, active or not.
    TutorialTarget* GetTutorialTargetByTag(TutorialTargetType tag) const;
    std::vector<TutorialTarget*> GetTutorialTargetsByTag(TutorialTargetType tag) const;
    // The first target with the tag whose object is active in the scene, after dropping destroyed ones.
    TutorialTarget* GetActiveTutorialTargetByTag(TutorialTargetType tag);
    size_t Count() const { return _tutorialTargets.size(); }

private:
    std::vector<Engine::Ref<TutorialTarget>> _tutorialTargets;
};

} // namespace Cindervault::Tutorial
