/*
 * Resolves the QuestManager for quest start conditions and keeps its address, so the manager must
 * outlive them.
 */
#include "game/player/quests/QuestRunConditionBase.h"

#include "engine/di/Container.h"
#include "game/player/quests/QuestManager.h"

namespace Cindervault::GameLogic::Player
{

void QuestRunConditionBase::Inject(Engine::Container& container)
{
    _questManager = &container.Resolve<QuestManager>();
}

} // namespace Cindervault::GameLogic::Player
