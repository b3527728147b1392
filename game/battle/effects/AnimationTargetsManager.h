#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/effects/AnimationTarget.h"
#include "game/battle/effects/AnimationTargetType.h"

#include <map>
#include <vector>

namespace Cindervault::GameLogic::Effects
{

// The registry of the screen spots animations aim at, by type. Of several spots of one type the most
// recently registered one is the answer.
class AnimationTargetsManager
{
public:
    // A target whose object is already destroyed is ignored; registering twice keeps one entry.
    void RegisterAnimationTarget(AnimationTarget& target);
    void ReleaseAnimationTarget(AnimationTarget& target);

    // The last live target of the type, or none.
    AnimationTarget* GetTarget(AnimationTargetType type) const;
    // The target's component of kind T, or none.
    template <typename T> T* GetTarget(AnimationTargetType type) const
    {
        AnimationTarget* target = GetTarget(type);
        return target != nullptr ? target->GetComponent<T>() : nullptr;
    }

private:
    // Weak handles: a target destroyed without a release reads null and is never answered.
    std::map<AnimationTargetType, std::vector<Engine::Ref<AnimationTarget>>> _targets;
};

} // namespace Cindervault::GameLogic::Effects
