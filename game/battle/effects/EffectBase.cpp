/*
 * Builds a delayed call as a tween sequence of an interval and a callback, linked to the
 * component's lifetime so that an action capturing this cannot outlive it.
 */
#include "game/battle/effects/EffectBase.h"

#include "engine/tween/TweenManager.h"

namespace Cindervault::GameLogic::Effects
{

Engine::Sequence EffectBase::After(double seconds, std::function<void()> action)
{
    Engine::Sequence sequence = Engine::TweenManager::Current().CreateSequence();
    sequence.AppendInterval(seconds).AppendCallback(std::move(action));
    sequence.SetLink(LifetimeToken());
    return sequence;
}

} // namespace Cindervault::GameLogic::Effects
