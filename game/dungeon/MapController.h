#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/LevelRoomDatas.h"
#include "game/dungeon/MapData.h"
#include "game/dungeon/MapRoomItem.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/foundation/pools/UIObjectsPool.h"

#include <vector>

namespace Engine
{
class Prefs;
}

namespace Cindervault::Storages
{
class LevelRoomsConfigStorage;
}

namespace Cindervault::Dungeon
{

class MapManager;

// Draws the level map model into a scrollable grid of cells, one per grid place, and marks the current,
// passed and unexplored rooms, the exit and the special rooms from the stored room and passed rooms. The
// map window holds one; the room screen's mini-map is the subclass that follows the walk.
class MapController : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct Parts
    {
        Engine::Ref<Engine::ScrollRect> Scroll;
        // The scroll content: the cells are its children.
        Engine::Ref<Engine::GridLayoutGroup> Grid;
        Utils::ObjectTemplate CellTemplate;
    };

    // Seconds the view takes to bring the current room to its middle when the room changes.
    static constexpr float CurrentRoomScrollTime = 0.1f;

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void Inject(Engine::Container& container) override;

    // The level's rows in table order, and the room the map shows as current.
    std::vector<Storages::Datas::LevelRoomConfigData> LevelRooms;
    int CurrentRoomId = 0;

    const MapData& GetMapData() const;

    // Builds the grid of the stored level again and marks it.
    virtual void Initialize();
    // Marks every placed room again from the stored room and passed rooms; the cells stay.
    void RefreshAllItems();
    void RefreshItem(MapRoomItem& roomItem, const Storages::Datas::LevelRoomConfigData& levelRoomData,
                     const std::vector<int>& passedRooms, int currentRoomId);
    MapRoomItem* GetCurrentRoomItem();
    // Brings the cell to the middle of the view over the time; at once for 0.
    void ScrollToItem(MapRoomItem* roomItem, float scrollTime);

    // The cells of the grid in building order (row by row from the lowest row).
    std::vector<MapRoomItem*> Cells() const;

protected:
    MapRoomItem* FindCell(Engine::Vec2 coordinates) const;
    MapRoomItem* FindRoomCell(int roomId, bool invisibleOnly = false) const;
    const Storages::Datas::LevelRoomConfigData* FindLevelRoom(int roomId) const;
    std::vector<int> LoadPassedRooms() const;
    int LoadCurrentRoomId() const;
    static bool LeadsToAny(const Storages::Datas::LevelRoomConfigData& room, const std::vector<int>& roomIds);

    Engine::Prefs* _prefs = nullptr;

private:
    // Marks the cells of the model's entries; forceRoomZero marks the entrance whatever its arrows lead to.
    void MarkPlacedRooms(bool forceRoomZero);

    Parts _parts;
    Utils::UIObjectsPool<MapRoomItem> _roomItems;
    MapManager* _mapManager = nullptr;
    const Storages::LevelRoomsConfigStorage* _levelRoomsConfigStorage = nullptr;
};

} // namespace Cindervault::Dungeon
