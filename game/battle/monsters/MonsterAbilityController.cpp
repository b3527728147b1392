/*
 * Rolls for each of the current monster's abilities separately on an attack, so one attack may add
 * several debuffs or none.
 */
#include "game/battle/monsters/MonsterAbilityController.h"

#include "game/battle/monsters/IMonsterBattleContext.h"
#include "game/foundation/RandomUtils.h"

namespace Cindervault::GameLogic
{

void MonsterAbilityController::Initialize(const Storages::Datas::CardMonsterConfigData& config)
{
    // Only the address is kept, so config must outlive its use here, up to Reset.
    _abilities = &config.abilities;
}

void MonsterAbilityController::OnMonsterAttack()
{
    if (!HasAbilities())
        return;
    for (const auto& ability : *_abilities)
    {
        const int roll = Utils::RandomUtils::RandomInt(0, 100, false);
        if (ability.debuff_chance >= static_cast<float>(roll) && _battleContext)
            _battleContext->AddPlayerDebuff(ability);
    }
}

} // namespace Cindervault::GameLogic
