/*
 * Keeps one list of weak entries that targets join on injection and that tutorial code searches by
 * tag, front to back. The two const look-ups skip dead entries but leave them in place; the active
 * look-up removes them first.
 */
#include "game/ui/tutorial/TutorialTargetsManager.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Cindervault::Tutorial
{

void TutorialTargetsManager::AddTutorialTarget(TutorialTarget& target)
{
    // Matching by address keeps a target injected twice from being listed twice.
    for (const auto& known : _tutorialTargets)
        if (known.Get() == &target)
            return;
    _tutorialTargets.emplace_back(&target);
}

TutorialTarget* TutorialTargetsManager::GetTutorialTargetByTag(TutorialTargetType tag) const
{
    for (const auto& target : _tutorialTargets)
        if (target && target->TargetType == tag)
            return target.Get();
    return nullptr;
}

std::vector<TutorialTarget*> TutorialTargetsManager::GetTutorialTargetsByTag(TutorialTargetType tag) const
{
    std::vector<TutorialTarget*> found;
    for (const auto& target : _tutorialTargets)
        if (target && target->TargetType == tag)
            found.push_back(target.Get());
    return found;
}

TutorialTarget* TutorialTargetsManager::GetActiveTutorialTargetByTag(TutorialTargetType tag)
{
    // An object already being destroyed counts as gone even while its reference still holds. This
    // sweep also lets the loop below use entries without a null check.
    std::erase_if(_tutorialTargets, [](const Engine::Ref<TutorialTarget>& target)
                  { return !target || target->Object().IsDestroying(); });
    for (const auto& target : _tutorialTargets)
        if (target->TargetType == tag && target->Object().ActiveInHierarchy())
            return target.Get();
    return nullptr;
}

} // namespace Cindervault::Tutorial
