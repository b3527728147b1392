#pragma once

#include "game/battle/monsters/IMonsterLootDrop.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the dungeon's loot drop exists: a beaten monster drops nothing, and its room's arrows do not come.
class MonsterLootDropPlaceholder : public GameLogic::IMonsterLootDrop
{
public:
    void ShowDropFromCard(GameLogic::CardMonsterAnimationController*, int, std::function<void()>,
                          int) override
    {
        _warning.Warn();
    }

private:
    PlaceholderWarning _warning{"The loot drop"};
};

} // namespace Cindervault::Composition
