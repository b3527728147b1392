/*
 * Puts a stat-lowering effect on the monster and takes it off again, replaying the controller's
 * stat count at both ends.
 */
#include "game/battle/monsters/MonsterDebuffStatDecrease.h"

#include "game/battle/monsters/MonsterDebuffController.h"

namespace Cindervault::GameLogic
{

void MonsterDebuffStatDecrease::Initialize(MonsterDebuffController& controller, MonsterCardDebuffItem* item)
{
    MonsterDebuff::Initialize(controller, item);
    ProcessDebuff();
    ShowIcon();
    controller.ShowDebuffAnim(DebuffType());
}

void MonsterDebuffStatDecrease::Deactivate()
{
    if (!IsActive())
        return;
    // Copied first, so the call after the base deactivation does not depend on what that leaves in
    // the field.
    MonsterDebuffController* controller = _debuffController;
    MonsterDebuff::Deactivate();
    if (controller)
        controller->ShowDebuffAnim(DebuffType());
}

} // namespace Cindervault::GameLogic
