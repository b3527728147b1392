#pragma once

#include "engine/core/Log.h"
#include "game/dungeon/IMapManager.h"

namespace Cindervault
{

// Holds the level map's place in the start-up until the map joins.
class PendingMapManager final : public Dungeon::IMapManager
{
public:
    void Initialize() override { Engine::Log::Warning("No level map yet: the map is not built"); }
};

} // namespace Cindervault
