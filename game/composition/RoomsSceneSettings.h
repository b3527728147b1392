#pragma once

#include "game/dungeon/RoomScreenTemplate.h"
#include "game/dungeon/RoomsSceneValues.h"

#include <filesystem>

namespace Cindervault::Composition
{

// Reads the rooms' scene values and the room screen's layout (assets/scene/rooms.json). A missing or damaged
// file, or a value that does not read, keeps the shipped default and says so in the log.
struct RoomsSceneSettings
{
    static constexpr const char* File = "scene/rooms.json";

    Dungeon::RoomsSceneValues Rooms;
    Dungeon::RoomScreenLayout Layout;

    static RoomsSceneSettings Load(const std::filesystem::path& file);
};

} // namespace Cindervault::Composition
