/*
 * Turns an arrow towards its target, keeps it there and fades it out on request. StartAnimation
 * checks its input, poses the root, has the shared animation object build the bounce, and hands
 * placement to the base class's follow loop. StopAnimation swaps the bounce for a fade whose end
 * action stops the following and deactivates the object, so the arrow stays on its target while it
 * fades.
 */
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/tutorial/objects/TutorialObjectAnimation.h"
#include "game/tutorial/steps/TutorialStepArrowPointer.h"

#include <stdexcept>

namespace Cindervault::Tutorial
{

using GlobalEnums::DirectionType;

// The key is the side the arrow stands on. For Right, the downward picture turned 90 degrees
// clockwise points left, back at the target.
TutorialObjectArrowPointer::TutorialObjectArrowPointer()
    : _angles{{DirectionType::Top, 0.f},
              {DirectionType::Right, 90.f},
              {DirectionType::Bottom, 180.f},
              {DirectionType::Left, 270.f}}
{
}

void TutorialObjectArrowPointer::SetParts(const Parts& parts,
                                          std::shared_ptr<TutorialObjectAnimation> arrowAnimation)
{
    _arrowRoot = parts.ArrowRoot;
    _arrowImage = parts.ArrowImage;
    _arrowAnimation = std::move(arrowAnimation);
}

// The object must already be active: the first follow pass runs inside this call and puts an
// inactive arrow away, as it does for a null or hidden target.
void TutorialObjectArrowPointer::StartAnimation(TutorialTarget* target, TutorialStepArrowPointer& step)
{
    // Looked up before anything changes, so a side without an angle throws and leaves the running
    // arrow as it was.
    const auto angle = _angles.find(step.ArrowAlign);
    if (angle == _angles.end())
        throw std::invalid_argument("an arrow cannot point from " + GlobalEnums::ToString(step.ArrowAlign));
    if (!_arrowRoot || !_arrowImage || !_arrowAnimation)
        throw std::logic_error("the arrow pointer has no parts");
    // A fade-out still running from the last stop would put this start away when it ends.
    _stopFade.Kill();
    _offset = step.Offset;
    _arrowRoot->SetLocalScale(step.Scale);
    _arrowRoot->SetRotation(angle->second);
    if (_animation)
        _animation->Kill();
    _arrowAnimation->Initialize(*this, step);
    _animation = _arrowAnimation->GetAnimation();
    StartFollowTarget(target);
}

void TutorialObjectArrowPointer::StopAnimation()
{
    if (_animation)
        _animation->Kill();
    _animation = nullptr;
    if (!_arrowImage)
        return;
    // The fade can outlive this object, so its end action checks a Ref instead of using a bare
    // this.
    Engine::Ref<TutorialObjectArrowPointer> self(this);
    _stopFade = Engine::UiTweens::DoFade(*_arrowImage, 0, StopFadeTime)
                    .OnComplete(
                        [self]
                        {
                            if (!self)
                                return;
                            self->StopFollow();
                            self->Object().SetActive(false);
                            if (self->_arrowRoot)
                                self->_arrowRoot->SetWorldPosition({0, 0});
                        });
}

void TutorialObjectArrowPointer::UpdateByTarget(TutorialTarget& target)
{
    if (_arrowRoot)
        PlaceOn(*_arrowRoot, target, _offset);
}

void TutorialObjectArrowPointer::OnDestroy()
{
    if (_animation)
        _animation->Kill();
    _stopFade.Kill();
    TutorialObjectTargetFollower::OnDestroy();
}

} // namespace Cindervault::Tutorial
