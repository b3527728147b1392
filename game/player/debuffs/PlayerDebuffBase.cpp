/*
 * Counts ticks and, once the debuff's frequency is reached, takes off one turn per tick.
 */
#include "game/player/debuffs/PlayerDebuffBase.h"

namespace Cindervault::GameLogic::Player
{

void PlayerDebuffBase::UpdateDebuffTurns()
{
    _frequency += 1;
    if (_frequency < _debuffData.debuff_frequency)
        return;
    _turnsLeft -= 1;
}

} // namespace Cindervault::GameLogic::Player
