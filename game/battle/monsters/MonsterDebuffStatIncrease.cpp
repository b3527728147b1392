/*
 * Runs a stat-raising effect that skips its first turn-end update, and replays the controller's
 * stat count when it starts and ends.
 */
#include "game/battle/monsters/MonsterDebuffStatIncrease.h"

#include "game/battle/monsters/MonsterDebuffController.h"

namespace Cindervault::GameLogic
{

void MonsterDebuffStatIncrease::Initialize(MonsterDebuffController& controller, MonsterCardDebuffItem* item)
{
    MonsterDebuff::Initialize(controller, item);
    ProcessDebuff();
    _isFirstProcess = true;
    ShowIcon();
    controller.ShowDebuffAnim(DebuffType());
}

void MonsterDebuffStatIncrease::UpdateDebuff()
{
    // The first call only spends the flag, so the turn count starts to matter from the second
    // call.
    if (_isFirstProcess)
    {
        _isFirstProcess = false;
        return;
    }
    MonsterDebuff::UpdateDebuff();
}

void MonsterDebuffStatIncrease::Deactivate()
{
    if (!IsActive())
        return;
    MonsterDebuffController* controller = _debuffController;
    MonsterDebuff::Deactivate();
    _isFirstProcess = false;
    if (controller)
        controller->ShowDebuffAnim(DebuffType());
}

} // namespace Cindervault::GameLogic
