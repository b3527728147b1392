#pragma once

#include "game/data/CardConfigDatas.h"

#include <vector>

namespace Cindervault::GameLogic
{

class IMonsterBattleContext;

// The debuffs a monster may put on the hero each time it attacks, each by its own chance.
class MonsterAbilityController
{
public:
    explicit MonsterAbilityController(IMonsterBattleContext* battleContext) : _battleContext(battleContext) {}

    void Initialize(const Storages::Datas::CardMonsterConfigData& config);
    void OnMonsterAttack();
    // Forgets the abilities; the table row keeps its list for the next monster of that row.
    void Reset() { _abilities = nullptr; }

    bool HasAbilities() const { return _abilities && !_abilities->empty(); }

private:
    const std::vector<Storages::Datas::CardDebuffData>* _abilities = nullptr;
    IMonsterBattleContext* _battleContext;
};

} // namespace Cindervault::GameLogic
