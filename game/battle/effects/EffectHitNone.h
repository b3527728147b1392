#pragma once

#include "game/battle/effects/EffectHitBase.h"

namespace Cindervault::GameLogic::Effects
{

// A bare-handed hit: a burst without a word.
class EffectHitNone : public EffectHitBase
{
};

} // namespace Cindervault::GameLogic::Effects
