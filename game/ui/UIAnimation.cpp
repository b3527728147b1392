/*
 * Supplies empty animations, so callers can await them without a special case.
 */
#include "game/ui/UIAnimation.h"

namespace Cindervault::UI
{

Engine::Task<void> UIAnimation::AnimationIn()
{
    co_return;
}

Engine::Task<void> UIAnimation::AnimationOut()
{
    co_return;
}

} // namespace Cindervault::UI
