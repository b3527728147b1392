#pragma once

#include "engine/core/Log.h"
#include "game/battle/roomcards/IChestLootDrop.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the dungeon's loot drop exists: an opened chest drops nothing, and the room's arrows do not come.
class ChestLootDropPlaceholder : public GameLogic::Cards::IChestLootDrop
{
public:
    void ShowDropFromCard(GameLogic::Cards::CardAnimationController*, int dropId, std::function<void()>,
                          int level) override
    {
        _warning.Warn();
        Engine::Log::Info("Loot table {} of a chest of level {} is not dropped", dropId, level);
    }

private:
    PlaceholderWarning _warning{"The chest's loot drop"};
};

} // namespace Cindervault::Composition
