#pragma once

#include "engine/core/Geometry.h"
#include "game/foundation/pools/PoolInstantiateCommand.h"

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::Dungeon
{

// The map cell's object tree, at the size the grid gives it: the openings towards the neighbours under the
// stone tile, the room icon on it and the arrows out of the current room along its edges.
class MapRoomItemTemplate
{
public:
    struct Style
    {
        float CellSize = 150;
        // The gap between two cells, which the openings bridge.
        float Spacing = 40;
    };

    static constexpr Engine::Color CurrentColor{1.0f, 0.80f, 0.40f, 1};
    static constexpr Engine::Color PassedColor{0.66f, 0.61f, 0.54f, 1};
    static constexpr Engine::Color UnexploredColor{0.34f, 0.34f, 0.40f, 1};

    static Utils::ObjectTemplate Build(Engine::AssetCatalog* catalog, Style style);
};

} // namespace Cindervault::Dungeon
