#pragma once

#include "engine/core/Geometry.h"
#include "game/battle/roomcards/RoomCardsSceneValues.h"

#include <filesystem>

namespace Cindervault::Composition
{

// Reads the room, loot and trade cards' scene values and the table's place (assets/scene/roomcards.json). A
// missing or damaged file, or a value that does not read, keeps the shipped default and says so in the log.
struct RoomCardsSceneSettings
{
    static constexpr const char* File = "scene/roomcards.json";

    GameLogic::Cards::RoomCardsSceneValues Cards;
    // The table's rectangle on the interface canvas (top-left corner and size) and its cards' scale.
    Engine::RectF TableRect{330, 500, 420, 580};
    float TableCardScale = 1.3f;

    static RoomCardsSceneSettings Load(const std::filesystem::path& file);
};

} // namespace Cindervault::Composition
