/*
 * Hits the monster with a stored damage amount on each processed turn, starting as soon as the
 * effect is put on.
 */
#include "game/battle/monsters/MonsterDebuffTakeDamage.h"

#include "game/battle/monsters/CardMonster.h"

namespace Cindervault::GameLogic
{

MonsterDebuffTakeDamage::MonsterDebuffTakeDamage(
    std::shared_ptr<const Storages::Datas::CardDebuffData> debuffData, CardMonster& cardMonster,
    std::string damage)
    : MonsterDebuff(std::move(debuffData)), _cardMonster(&cardMonster), _damage(std::move(damage))
{
}

void MonsterDebuffTakeDamage::Initialize(MonsterDebuffController& controller, MonsterCardDebuffItem* item)
{
    MonsterDebuff::Initialize(controller, item);
    UpdateDebuff();
    // The hit above may have killed the monster or used up the last turn, and then no icon should
    // appear.
    if (IsActive() && CurDebuffTurnsLeft() > 0)
        ShowIcon();
}

void MonsterDebuffTakeDamage::ProcessDebuff()
{
    // A monster that is already dead ends the effect instead of being hit again.
    if (_cardMonster && _cardMonster->IsAlive())
        _cardMonster->ApplyHpChange(_damage, GlobalEnums::EffectType::None, {0, 0}, 0);
    else
        Deactivate();
}

void MonsterDebuffTakeDamage::Deactivate()
{
    if (!IsActive())
        return;
    _damage = "0";
    _cardMonster = nullptr;
    MonsterDebuff::Deactivate();
}

} // namespace Cindervault::GameLogic
