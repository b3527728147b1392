/*
 * Runs an arrow's bob as a looping tween sequence around a remembered rest position. The position
 * is taken once, by whichever call needs it first, and starting and stopping both work from it, so
 * an interrupted bob does not make the arrow drift.
 */
#include "game/dungeon/RoomArrowAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/foundation/RandomUtils.h"

namespace Cindervault::Dungeon
{

void RoomArrowAnimation::TakeRestPosition()
{
    // A second reading could catch the arrow in mid-bob and shift its rest place.
    if (_curRectTransform)
        return;
    _curRectTransform = &Transform();
    _startPosition = _curRectTransform->AnchoredPosition();
}

void RoomArrowAnimation::StartMove(Engine::Vec2 endValue)
{
    // An arrow enabled before its first frame has run still bobs around where it was placed.
    TakeRestPosition();
    // Two sequences left running would pull the same position both ways.
    Animation.Kill();
    Engine::RectTransform& rect = *_curRectTransform;
    const Engine::Vec2 rest = _startPosition;
    const float pause = Utils::RandomUtils::RandomFloat(0, MaxStartPause);
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    sequence.AppendInterval(pause);
    sequence.Append(Engine::UiTweens::DoAnchorPos(rect, {rest.X + endValue.X, rest.Y + endValue.Y},
                                                  _timing.StartMoveDuration));
    sequence.Append(Engine::UiTweens::DoAnchorPos(rect, rest, _timing.BackMoveDuration));
    // The link ends the endless loop together with the object, whose transform it moves.
    sequence.SetLoops(-1).SetTarget(this).SetLink(Object().LifetimeToken());
    Animation = sequence;
}

void RoomArrowAnimation::StopAnimation()
{
    TakeRestPosition();
    Animation.Kill();
    Animation = {};
    _curRectTransform->SetAnchoredPosition(_startPosition);
}

void RoomArrowAnimation::RestartAnimation()
{
    StopAnimation();
    StartAnimation();
}

void RoomArrowAnimation::PauseAnimation(bool isPaused)
{
    if (!Animation.IsActive())
        return;
    if (isPaused)
        Animation.Pause();
    else
        Animation.Play();
}

} // namespace Cindervault::Dungeon
