#pragma once

#include "game/battle/effects/EffectHitBase.h"

namespace Cindervault::GameLogic::Effects
{

// A staff's hit: a burst without a word.
class EffectHitStaff : public EffectHitBase
{
};

} // namespace Cindervault::GameLogic::Effects
