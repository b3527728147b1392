#pragma once

#include "game/battle/effects/EffectHitBase.h"

namespace Cindervault::GameLogic::Effects
{

// A monster's claw: one of its bursts without a word.
class EffectMonsterAttack : public EffectHitBase
{
};

} // namespace Cindervault::GameLogic::Effects
