#pragma once

#include "game/battle/monsters/MonsterDebuff.h"

#include <string>

namespace Cindervault::GameLogic
{

class CardMonster;

// Damage over time of a fixed amount: one hit when put on and one at each later monster turn end, each
// through the monster's defence.
class MonsterDebuffTakeDamage : public MonsterDebuff
{
public:
    MonsterDebuffTakeDamage(std::shared_ptr<const Storages::Datas::CardDebuffData> debuffData,
                            CardMonster& cardMonster, std::string damage);

    void Initialize(MonsterDebuffController& controller, MonsterCardDebuffItem* item) override;
    void ProcessDebuff() override;
    void Deactivate() override;
    bool IsDamageKind() const override { return true; }

    const std::string& Damage() const { return _damage; }

private:
    CardMonster* _cardMonster;
    std::string _damage;
};

} // namespace Cindervault::GameLogic
