#pragma once

#include "game/battle/monsters/MonsterSceneValues.h"

#include <filesystem>

namespace Cindervault::Composition
{

// Reads the monster cards' scene values (assets/scene/monsters.json). A missing or damaged file, or a value
// that does not read, keeps the shipped default and says so in the log.
class MonsterSceneSettings
{
public:
    static constexpr const char* File = "scene/monsters.json";

    static GameLogic::MonsterSceneValues Load(const std::filesystem::path& file);
};

} // namespace Cindervault::Composition
