#pragma once

#include "game/dungeon/DialogueReplyHandlerBoss.h"
#include "game/dungeon/DialogueReplyHandlerNpcMerchant.h"
#include "game/dungeon/DropManager.h"

#include <filesystem>

namespace Cindervault::Composition
{

// Reads the loot drop's timings and the reply handlers' action keys (assets/scene/loot.json). A missing or
// damaged file, or a value that does not read, keeps the shipped default and says so in the log.
struct LootSceneSettings
{
    static constexpr const char* File = "scene/loot.json";

    Dungeon::DropManager::SceneValues Drop;
    Dungeon::DialogueReplyHandlerBoss::SceneValues Boss;
    Dungeon::DialogueReplyHandlerNpcMerchant::SceneValues Merchant;

    static LootSceneSettings Load(const std::filesystem::path& file);
};

} // namespace Cindervault::Composition
