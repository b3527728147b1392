/*
 * Shows a finger that taps or swipes on a target and fades it out when told to stop.
 * StartAnimation poses the finger, lets the animation registered for the step's kind build the
 * motion, then follows the target or is placed on it once. StopAnimation stores its fade in the
 * same member as the motion, so the next start or the destruction can end whichever is running.
 */
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/tutorial/objects/TutorialObjectAnimation.h"
#include "game/tutorial/steps/TutorialStepFingerPointer.h"

#include <stdexcept>

namespace Cindervault::Tutorial
{

void TutorialObjectFingerPointer::SetParts(const Parts& parts, Animations animations)
{
    _parts = parts;
    _animations = std::move(animations);
}

void TutorialObjectFingerPointer::StartAnimation(TutorialTarget* target, TutorialStepFingerPointer& step)
{
    if (!_parts.RootTransform || !_parts.FingerTransform)
        throw std::logic_error("the finger pointer has no parts");
    // A fade-out still running ends now, with its end actions, before the finger comes up again.
    if (_animation)
        _animation->Kill(true);
    // Comes after the kill above, whose end actions deactivate the object, and before following,
    // which gives up at once on an inactive one.
    Object().SetActive(true);
    _offset = step.Offset;
    // Saved before the reset to zero, so the end of a fade can put it back. Ending an old fade
    // first matters here too: it restores this position before it is read again.
    _fingerInitialPos = _parts.FingerTransform->AnchoredPosition();
    _parts.FingerTransform->SetAnchoredPosition({0, 0});
    // A flip negates only the horizontal scale: 1.5 becomes (-1.5, 1.5).
    _parts.FingerTransform->SetLocalScale({step.IsFlipX ? -step.Scale : step.Scale, step.Scale});
    _parts.FingerTransform->SetRotation(step.Angle);
    // The finger is posed first because the animation's Initialize works from the pointer as it
    // stands.
    _animation = GetAnimation(step.PointerAnimType, step);
    _isPointing = true;
    _pointedTarget = target;
    _pointedSwipeEnd = step.SwipeEnd;
    _pointedAnimType = step.PointerAnimType;
    if (_parts.CircleTransform)
        _parts.CircleTransform->Object().SetActive(step.IsCircleEnabled);
    if (_parts.TextContainerTransform)
        _parts.TextContainerTransform->Object().SetActive(!step.Texts.empty());
    // Without following, the finger is placed once and stays there even if the target moves; with
    // a null target it is not placed at all.
    if (step.IsFollowingTarget)
        StartFollowTarget(target);
    else if (target)
        UpdateByTarget(*target);
}

TutorialAnimationRunPtr TutorialObjectFingerPointer::GetAnimation(FingerPointerAnimType type,
                                                                  TutorialStepFingerPointer& step)
{
    // A kind that is absent and a kind mapped to null are refused alike.
    const auto it = _animations.find(type);
    if (it == _animations.end() || !it->second)
        throw std::invalid_argument("the finger has no animation " + GlobalEnums::ToString(type));
    it->second->Initialize(*this, step);
    return it->second->GetAnimation();
}

void TutorialObjectFingerPointer::StopAnimation()
{
    // Cleared before the early return, so a finger that is already hidden also stops reporting
    // that it points.
    _isPointing = false;
    if (!Object().ActiveInHierarchy())
        return;
    if (_animation)
        _animation->Kill();
    auto fade = std::make_shared<TutorialAnimationRun>();
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    if (_parts.FingerImage)
        sequence.Join(Engine::UiTweens::DoFade(*_parts.FingerImage, 0, StopFadeTime));
    if (_parts.CircleImage)
        sequence.Join(Engine::UiTweens::DoFade(*_parts.CircleImage, 0, StopFadeTime));
    sequence.AppendInterval(0);
    Engine::Ref<TutorialObjectFingerPointer> self(this);
    sequence.SetLink(Object().LifetimeToken())
        .OnComplete(
            [self]
            {
                if (!self)
                    return;
                // Following lasts until here, so the finger keeps to a moving target while it
                // fades.
                self->StopFollow();
                self->Object().SetActive(false);
                if (self->_parts.FingerTransform)
                    self->_parts.FingerTransform->SetAnchoredPosition(self->_fingerInitialPos);
                self->_parts.RootTransform->SetWorldPosition({0, 0});
            });
    fade->Add(sequence);
    _animation = fade;
}

void TutorialObjectFingerPointer::UpdateByTarget(TutorialTarget& target)
{
    if (_parts.RootTransform)
        PlaceOn(*_parts.RootTransform, target, _offset);
}

void TutorialObjectFingerPointer::OnDestroy()
{
    // Killed without completing, unlike in StartAnimation, so a pending fade does not run its end
    // actions on an object being destroyed.
    if (_animation)
        _animation->Kill();
    TutorialObjectTargetFollower::OnDestroy();
}

} // namespace Cindervault::Tutorial
