/*
 * Runs a debuff's life: Initialize ties it to its controller and icon, and UpdateDebuff ticks it
 * until the count runs out and Deactivate hides the icon and takes the debuff off the controller's
 * list. Release ends it without either step.
 */
#include "game/battle/monsters/MonsterDebuff.h"

#include "game/battle/monsters/MonsterCardDebuffItem.h"
#include "game/battle/monsters/MonsterDebuffController.h"

namespace Cindervault::GameLogic
{

// debuffData must not be null. The duration is read from the member, which is declared first and
// so already set, not from the moved parameter.
MonsterDebuff::MonsterDebuff(std::shared_ptr<const Storages::Datas::CardDebuffData> debuffData)
    : _debuffData(std::move(debuffData)), _curDebuffTurnsLeft(_debuffData->debuff_duration)
{
}

void MonsterDebuff::Initialize(MonsterDebuffController& controller, MonsterCardDebuffItem* item)
{
    _debuffController = &controller;
    _debuffItem = item;
    _isActive = true;
}

void MonsterDebuff::UpdateDebuff()
{
    if (!_isActive)
        return;
    if (_curDebuffTurnsLeft < 0)
    {
        Deactivate();
        return;
    }
    ProcessDebuff();
    // The tick may have ended the debuff (its monster died): it counts no further.
    if (!_isActive)
        return;
    // A duration of 3 ticks three times, going 3, 2, 1, 0, and ends on the third tick.
    --_curDebuffTurnsLeft;
    if (_debuffItem)
        _debuffItem->UpdateDebuffTurnsLeft(_curDebuffTurnsLeft);
    if (_curDebuffTurnsLeft <= 0)
        Deactivate();
}

void MonsterDebuff::Deactivate()
{
    if (!_isActive)
        return;
    _isActive = false;
    if (_debuffItem)
        _debuffItem->Hide();
    // Must stay last: the list may hold the only owner, and removal then destroys this object.
    if (_debuffController)
        _debuffController->RemoveDebuff(*this);
}

void MonsterDebuff::Release()
{
    _isActive = false;
    _debuffItem = nullptr;
    _debuffController = nullptr;
}

void MonsterDebuff::AddDebuffTurnsLeft(int turns)
{
    _curDebuffTurnsLeft += turns;
    if (_debuffItem)
        _debuffItem->UpdateDebuffTurnsLeft(_curDebuffTurnsLeft);
}

void MonsterDebuff::ShowIcon()
{
    if (_debuffItem && _debuffController)
        _debuffItem->Show(_debuffController->GetDebuffSprite(DebuffType()), _curDebuffTurnsLeft);
}

} // namespace Cindervault::GameLogic
