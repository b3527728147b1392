/*
 * Bounces the arrow picture: the constructor copies the tuning values, Initialize finds the
 * picture and works out where the bounce ends, and GetAnimation builds the fade-in and the endless
 * move. Initialize must come first, since without a picture GetAnimation hands back an empty run.
 */
#include "game/tutorial/objects/TutorialArrowPointerAnimation.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/steps/TutorialStepArrowPointer.h"

#include <stdexcept>

namespace Cindervault::Tutorial
{

using GlobalEnums::DirectionType;

TutorialArrowPointerAnimation::TutorialArrowPointerAnimation(const TutorialAnimationTuning& tuning)
    : _moveDistance(tuning.Float("_moveDistance")), _moveTime(tuning.Float("_moveTime")),
      _fadeInTime(tuning.Float("_fadeInTime"))
{
}

void TutorialArrowPointerAnimation::Initialize(TutorialObjectBase& object, TutorialStep& step)
{
    auto& arrow = dynamic_cast<TutorialObjectArrowPointer&>(object);
    auto& arrowStep = dynamic_cast<TutorialStepArrowPointer&>(step);
    _arrowImage = arrow.ArrowImage();
    if (!_arrowImage)
        throw std::logic_error("the arrow pointer has no picture");
    _arrowTransform = &_arrowImage->Transform();
    // Measured from where the picture is now, so a bounce stopped halfway starts the next from there. Up on
    // the unturned picture is towards smaller y.
    _endPosition = _arrowTransform->AnchoredPosition();
    // From y 10 with a move distance of 20, Top and Right end at -10, Bottom and Left at 30. With
    // another value the end stays where the picture is, so the arrow only fades in.
    switch (arrowStep.ArrowAlign)
    {
    case DirectionType::Top:
    case DirectionType::Right:
        _endPosition.Y -= _moveDistance;
        break;
    case DirectionType::Bottom:
    case DirectionType::Left:
        _endPosition.Y += _moveDistance;
        break;
    default:
        break;
    }
}

TutorialAnimationRunPtr TutorialArrowPointerAnimation::GetAnimation()
{
    auto run = std::make_shared<TutorialAnimationRun>();
    if (!_arrowImage)
        return run;
    // Kept apart from the bounce, whose yoyo loop would otherwise fade the arrow out again on the
    // way back.
    run->Add(Engine::UiTweens::DoFade(*_arrowImage, 1, _fadeInTime).From(0.f));
    Engine::Sequence bounce = Engine::TweenManager::Current().CreateSequence();
    bounce.Append(Engine::UiTweens::DoAnchorPos(*_arrowTransform, _endPosition, _moveTime))
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetLink(_arrowImage->LifetimeToken());
    run->Add(bounce);
    return run;
}

} // namespace Cindervault::Tutorial
