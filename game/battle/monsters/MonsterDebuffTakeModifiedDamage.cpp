/*
 * Works out a damage-over-time amount once, in the constructor, and leaves the rest to the base
 * class.
 */
#include "game/battle/monsters/MonsterDebuffTakeModifiedDamage.h"

#include "game/foundation/BalanceConverterExtensions.h"

namespace Cindervault::GameLogic
{

// The record is copied into the base, not moved, because the same argument list also reads its
// modifier.
MonsterDebuffTakeModifiedDamage::MonsterDebuffTakeModifiedDamage(
    std::shared_ptr<const Storages::Datas::CardModifiedDebuffData> debuffData, CardMonster& cardMonster,
    const std::string& playerGeneralAtk)
    : MonsterDebuffTakeDamage(debuffData, cardMonster,
                              Utils::BalanceConverterExtensions::MultiplyNumberWithPrefix(
                                  playerGeneralAtk, debuffData->damage_modifier))
{
}

} // namespace Cindervault::GameLogic
