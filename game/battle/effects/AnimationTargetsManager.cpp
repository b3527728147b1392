/*
 * Keeps, for each type, a list of weak handles in registration order. Registering appends,
 * releasing erases, and lookup walks the list from the back, so when the newest spot goes the one
 * before it answers again.
 */
#include "game/battle/effects/AnimationTargetsManager.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Cindervault::GameLogic::Effects
{

void AnimationTargetsManager::RegisterAnimationTarget(AnimationTarget& target)
{
    if (target.IsDestroyed() || target.Object().IsDestroying())
        return;
    // The type is read here and again on release, so TargetType must be set before registration
    // and stay unchanged afterwards; otherwise the release would search a different list.
    auto& targets = _targets[target.TargetType];
    std::erase_if(targets, [](const Engine::Ref<AnimationTarget>& t) { return !t; });
    if (std::find(targets.begin(), targets.end(), &target) == targets.end())
        targets.emplace_back(&target);
}

void AnimationTargetsManager::ReleaseAnimationTarget(AnimationTarget& target)
{
    auto found = _targets.find(target.TargetType);
    if (found == _targets.end())
        return;
    // Handles that already read null go too: the release runs as the target goes away.
    std::erase_if(found->second,
                  [&target](const Engine::Ref<AnimationTarget>& t) { return !t || t.Get() == &target; });
}

AnimationTarget* AnimationTargetsManager::GetTarget(AnimationTargetType type) const
{
    auto found = _targets.find(type);
    if (found == _targets.end())
        return nullptr;
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it)
        if (AnimationTarget* target = it->Get())
            return target;
    return nullptr;
}

} // namespace Cindervault::GameLogic::Effects
