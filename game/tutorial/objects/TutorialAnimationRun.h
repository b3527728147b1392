#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Cindervault::Tutorial
{

// A pointer's running animation: one sequence, or a lead-in that starts endless loops of its own. The
// pointer kills it whole when it stops or starts again.
class TutorialAnimationRun
{
public:
    // A part added once the run was killed (by an end action running as it was killed) dies at once.
    void Add(const Engine::TweenHandle& tween)
    {
        if (_isKilled)
            tween.Kill();
        else
            _tweens.push_back(tween);
    }
    // With complete, a part that has an end jumps there first and runs its end actions.
    void Kill(bool complete = false)
    {
        _isKilled = true;
        auto tweens = std::move(_tweens);
        _tweens.clear();
        for (const auto& tween : tweens)
            tween.Kill(complete);
    }
    bool IsActive() const
    {
        for (const auto& tween : _tweens)
            if (tween.IsActive())
                return true;
        return false;
    }

private:
    std::vector<Engine::TweenHandle> _tweens;
    bool _isKilled = false;
};

using TutorialAnimationRunPtr = std::shared_ptr<TutorialAnimationRun>;

} // namespace Cindervault::Tutorial
