#pragma once

#include "game/battle/monsters/IMonsterLootDrop.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the dungeon's loot drop exists: a beaten monster drops nothing, and its room's arrows do not come.
class MonsterLootDropPlaceholder : public GameLogic::IMonsterLootDrop
{
public:
    void ShowDropFromCard(GameLogic::CardMonsterAnimationController*, int dropId, std::function<void()>,
                          int level) override
    {
        _warning.Warn();
        // Which loot a fight earned, so the log still tells it.
        Engine::Log::Info("Loot table {} for a monster of level {} is not dropped", dropId, level);
    }

private:
    PlaceholderWarning _warning{"The loot drop"};
};

} // namespace Cindervault::Composition
