#pragma once

#include "game/battle/monsters/MonsterDebuffTakeDamage.h"

namespace Cindervault::GameLogic
{

// Burning, poison or a daze: damage over time of the hero's attack times the record's modifier, fixed when
// it is put on.
class MonsterDebuffTakeModifiedDamage : public MonsterDebuffTakeDamage
{
public:
    MonsterDebuffTakeModifiedDamage(std::shared_ptr<const Storages::Datas::CardModifiedDebuffData> debuffData,
                                    CardMonster& cardMonster, const std::string& playerGeneralAtk);
};

} // namespace Cindervault::GameLogic
