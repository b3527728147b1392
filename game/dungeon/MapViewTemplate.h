#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/GameObject.h"
#include "game/dungeon/MapRoomItemTemplate.h"

namespace Engine
{
class AssetCatalog;
class Button;
} // namespace Engine

namespace Cindervault::Dungeon
{

class MapController;
class MiniMapController;

// The level map's views: a masked viewport of a given size holding the grid of cells, which the map window
// drags and the room screen's mini-map keeps on the current room.
class MapViewTemplate
{
public:
    struct MiniMap
    {
        MiniMapController* Controller = nullptr;
        Engine::Button* MapButton = nullptr;
    };

    static constexpr Engine::Vec2 MiniMapSize{300, 300};
    static constexpr MapRoomItemTemplate::Style MiniMapCells{76, 20};

    // The viewport over the whole of `parent`, sized `viewport`, with the grid padded by half a view on each
    // side so any cell can come to the middle; the controller of class C sits on the viewport.
    template <typename C>
    static C& BuildGrid(Engine::GameObject& parent, Engine::AssetCatalog* catalog, Engine::Vec2 viewport,
                        MapRoomItemTemplate::Style cells, bool draggable);

    // The mini-map centred in `parent` at that size: a framed square with the map's badge; a tap anywhere on
    // it opens the map window.
    static MiniMap BuildMiniMap(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                Engine::Vec2 size = MiniMapSize);

private:
    static Engine::GameObject& BuildViewport(Engine::GameObject& parent, Engine::Vec2 viewport);
    static void Attach(MapController& controller, Engine::GameObject& viewport, Engine::AssetCatalog* catalog,
                       Engine::Vec2 size, MapRoomItemTemplate::Style cells, bool draggable);
};

template <typename C>
C& MapViewTemplate::BuildGrid(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                              Engine::Vec2 viewport, MapRoomItemTemplate::Style cells, bool draggable)
{
    Engine::GameObject& view = BuildViewport(parent, viewport);
    C& controller = view.AddComponent<C>();
    Attach(controller, view, catalog, viewport, cells, draggable);
    return controller;
}

} // namespace Cindervault::Dungeon
