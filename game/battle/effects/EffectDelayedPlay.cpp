/*
 * Hides its object at once and turns it back on after _showDelay seconds, ignoring the parameters.
 */
#include "game/battle/effects/EffectDelayedPlay.h"

#include "engine/scene/GameObject.h"

namespace Cindervault::GameLogic::Effects
{

void EffectDelayedPlay::Show(const IEffectParameters* /*parameters*/)
{
    Object().SetActive(false);
    After(_showDelay, [this] { Object().SetActive(true); });
}

} // namespace Cindervault::GameLogic::Effects
