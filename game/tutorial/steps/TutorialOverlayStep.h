#pragma once

#include "engine/scene/Ref.h"
#include "game/tutorial/steps/TutorialStep.h"
#include "game/ui/tutorial/TutorialTarget.h"

namespace Cindervault::Tutorial
{

// What the steps that draw over a target share: the target (kept weakly, it belongs to the scene), the tag
// it was asked by (so a missing one can be named) and the completion flag their waits poll.
class TutorialOverlayStep : public TutorialStep
{
public:
    TutorialTarget* Target() const { return _target.Get(); }
    TutorialTargetType TargetTag() const { return _targetTag; }
    bool IsStepComplete() const { return _isStepComplete; }
    // The tag the target was asked by, for the log when the look-up found none.
    void SetTargetTag(TutorialTargetType tag)
    {
        if (!_target)
            _targetTag = tag;
    }

protected:
    explicit TutorialOverlayStep(TutorialTarget* target)
        : _target(target), _targetTag(target ? target->TargetType : TutorialTargetType::None)
    {
    }

    void ChangeTarget(TutorialTarget* target, TutorialTargetType tag)
    {
        _target = target;
        _targetTag = target ? target->TargetType : tag;
    }
    // A target that is gone or not shown: the overlay stays down and the log says which.
    bool IsTargetShown() const;
    void WarnTargetMissing(std::string_view overlay) const;

    Engine::Ref<TutorialTarget> _target;
    TutorialTargetType _targetTag;
    bool _isStepComplete = false;
};

} // namespace Cindervault::Tutorial
