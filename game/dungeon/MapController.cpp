/*
 * Draws the level's map as a grid of pooled cells, one for each coordinate of the map's rectangle,
 * and reveals the rooms next to passed ones. SetParts and Inject must come before Initialize,
 * which lays out the cells and fills LevelRooms; RefreshAllItems later updates the same cells.
 * Both end in MarkPlacedRooms, which matches rooms to cells by coordinates and leaves the look of
 * a revealed room to RefreshItem. The hero's room and the passed rooms are read from the
 * preferences at each pass, so changes stored there show at the next refresh.
 */
#include "game/dungeon/MapController.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/dungeon/MapManager.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"

#include <algorithm>
#include <cmath>

namespace Cindervault::Dungeon
{

using GlobalEnums::DirectionType;
using GlobalEnums::RoomCardType;
using Storages::Datas::LevelRoomConfigData;
using Utils::PrefsNames;

namespace
{

// The engine's vector equality: the squared distance below 1e-10.
bool SamePlace(Engine::Vec2 a, Engine::Vec2 b)
{
    // Neighbouring cells lie a whole unit apart, so the tolerance just absorbs rounding: a gap of
    // 0.000005 squares to 2.5e-11 and matches, a gap of 0.001 does not.
    const float dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy < 1e-10f;
}

} // namespace

// The pool gets its template and parent here, so this has to happen before Initialize asks it for
// cells.
void MapController::SetParts(Parts parts)
{
    _parts = std::move(parts);
    _roomItems.InitPool(_parts.CellTemplate, _parts.Grid ? &_parts.Grid->Object() : nullptr);
}

// Any of the three may stay null; Initialize then logs an error and draws nothing, and the readers
// below fall back to empty data or room 0.
void MapController::Inject(Engine::Container& container)
{
    _prefs = container.TryResolve<Engine::Prefs>();
    _mapManager = container.TryResolve<MapManager>();
    _levelRoomsConfigStorage = container.TryResolve<Storages::LevelRoomsConfigStorage>();
}

const MapData& MapController::GetMapData() const
{
    // Static, so that the returned reference stays valid when there is no map manager.
    static const MapData empty;
    return _mapManager ? _mapManager->GetMapData() : empty;
}

std::vector<int> MapController::LoadPassedRooms() const
{
    return _prefs ? Utils::PlayerPrefsExtensions::LoadIntListPlayerPrefs(*_prefs, PrefsNames::PassedRoomsList)
                  : std::vector<int>{};
}

int MapController::LoadCurrentRoomId() const
{
    return _prefs ? _prefs->GetInt(PrefsNames::CurrentRoomId, 0) : 0;
}

void MapController::Initialize()
{
    if (!_mapManager || !_prefs || !_levelRoomsConfigStorage)
    {
        Engine::Log::Error("[MapController] The map has no model, rooms or preferences to draw from");
        return;
    }
    // Cells of the previous level are released first, so that the lookups over active cells cannot
    // find them.
    _roomItems.DeactivateAll();
    const int level = _prefs->GetInt(PrefsNames::CurrentDungeonLevel, 0);
    LevelRooms = _levelRoomsConfigStorage->GetLevelRooms(level);
    const MapData& map = _mapManager->GetCurrentMapData();
    if (_parts.Grid)
        _parts.Grid->SetConstraint(Engine::GridLayoutGroup::ConstraintKind::FixedColumnCount, map.MapWidth());

    // Starting from 0, the minimum is never positive. With a width of 4 and a lowest X of -1, the
    // loop below runs from -1 while X is under 4 - 1 = 3, giving -1, 0, 1 and 2: four columns, as
    // many as the grid is set to.
    float minX = 0, minY = 0;
    for (const auto& room : map.MapRooms())
    {
        minX = std::min(minX, room.RoomCoordinates().X);
        minY = std::min(minY, room.RoomCoordinates().Y);
    }
    // Read before the marking below, which compares each revealed room with it.
    CurrentRoomId = LoadCurrentRoomId();

    // Row by row from the lowest row; the grid starts at its lower left, so forward is up the screen.
    for (float y = minY; y < static_cast<float>(map.MapHeight()) - std::abs(minY); y += 1)
        for (float x = minX; x < static_cast<float>(map.MapWidth()) - std::abs(minX); x += 1)
        {
            MapRoomItem* cell = _roomItems.GetNext();
            if (!cell)
                return;
            cell->Setup({x, y});
            // Coordinates without a room keep an invisible cell, because the grid places its
            // children one after another and a missing one would shift all that follow.
            cell->SetInvisible();
        }
    MarkPlacedRooms(false);
    _roomItems.DeactivateNonActive();
}

void MapController::RefreshAllItems()
{
    CurrentRoomId = LoadCurrentRoomId();
    MarkPlacedRooms(true);
}

// Reveals a room when one of its arrows leads to a passed room: with room 3 passed, a room with an
// arrow to 3 is drawn, while one that leads just to 9 stays as it was. With forceRoomZero, room 0
// is drawn even when nothing has been passed.
void MapController::MarkPlacedRooms(bool forceRoomZero)
{
    const std::vector<int> passed = LoadPassedRooms();
    for (const auto& mapRoom : GetMapData().MapRooms())
    {
        MapRoomItem* cell = FindCell(mapRoom.RoomCoordinates());
        if (!cell)
            continue;
        // The exit is recognised by its reserved id before the lookup in LevelRooms, and is shown
        // whatever has been passed.
        if (mapRoom.RoomId() == Storages::Datas::RoomArrowData::NextLevelRoomIndex)
        {
            cell->SetUnexplored();
            cell->SetExit();
            continue;
        }
        const LevelRoomConfigData* room = FindLevelRoom(mapRoom.RoomId());
        if (!room)
            continue;
        // Set for unrevealed rooms too, so that FindRoomCell can find a cell that is still
        // invisible.
        cell->SetRoomId(room->room_id);
        if ((forceRoomZero && room->room_id == 0) || LeadsToAny(*room, passed))
            RefreshItem(*cell, *room, passed, CurrentRoomId);
    }
}

// Sets the openings, then the mark of the room's kind, then its state. A room without type
// information fails each cast and gets no mark; of the card rooms, Boss and RandomNpc have one.
void MapController::RefreshItem(MapRoomItem& roomItem, const LevelRoomConfigData& levelRoomData,
                                const std::vector<int>& passedRooms, int currentRoomId)
{
    std::vector<DirectionType> directions;
    for (const auto& arrow : levelRoomData.arrows)
        directions.push_back(arrow.arrow_type);
    roomItem.SetupMasks(directions);

    const auto* info = levelRoomData.room_type_info.get();
    if (const auto* card = dynamic_cast<const Storages::Datas::LevelRoomTypeCardSimple*>(info))
    {
        if (card->card_type == RoomCardType::Boss)
            roomItem.SetBoss();
        else if (card->card_type == RoomCardType::RandomNpc)
            roomItem.SetMerchant();
    }
    else if (dynamic_cast<const Storages::Datas::LevelRoomTypeCampfire*>(info))
        roomItem.SetCamp();
    else if (dynamic_cast<const Storages::Datas::LevelRoomTypeAltar*>(info))
        roomItem.SetAltar();

    // Tested before the passed rooms, so a hero standing in a room already passed still sees it as
    // current. Arrows are set up for this room and hidden on the others.
    if (levelRoomData.room_id == currentRoomId)
    {
        roomItem.SetupArrows(directions);
        roomItem.SetCurrent();
        ScrollToItem(&roomItem, CurrentRoomScrollTime);
        return;
    }
    roomItem.HideArrows();
    if (std::find(passedRooms.begin(), passedRooms.end(), levelRoomData.room_id) != passedRooms.end())
        roomItem.SetPassed();
    else
        roomItem.SetUnexplored();
}

// Reads the stored id afresh; null when no active cell carries it.
MapRoomItem* MapController::GetCurrentRoomItem()
{
    CurrentRoomId = LoadCurrentRoomId();
    return FindRoomCell(CurrentRoomId);
}

// Moves the content so that the cell's middle lands on the viewport's origin. Does nothing without
// a cell, a scroll view or a parent of the content.
void MapController::ScrollToItem(MapRoomItem* roomItem, float scrollTime)
{
    if (!roomItem || !_parts.Scroll)
        return;
    Engine::RectTransform* content = _parts.Scroll->Content();
    Engine::RectTransform* parent = content ? content->Parent() : nullptr;
    if (!parent)
        return;
    // Cells activated in this same pass have no final position until the layout has run, and the
    // target would be computed from stale places.
    for (Engine::Canvas* canvas : Engine::Canvas::RootCanvases(GetScene()))
        canvas->UpdateLayout();
    // The view's origin and the cell's middle, in the units the content's position is given in.
    Engine::Vec2 origin, cell;
    if (!parent->WorldToLocal(_parts.Scroll->Viewport()->LocalToWorld({0, 0}), origin) ||
        !parent->WorldToLocal(roomItem->Transform().WorldPosition(), cell))
        return;
    const Engine::Vec2 position = content->AnchoredPosition();
    // With the content at 50, the origin at 0 and the cell at 120, the target is -70: the content
    // moves by -120 and takes the cell to 0.
    const Engine::Vec2 target{position.X + origin.X - cell.X, position.Y + origin.Y - cell.Y};
    auto& tweens = Engine::TweenManager::Current();
    // Earlier tweens and leftover scrolling would keep moving the content against the new target.
    tweens.KillTarget(_parts.Scroll.Get());
    tweens.KillTarget(content);
    _parts.Scroll->StopMovement();
    // A time of zero or less jumps straight to the target.
    if (scrollTime <= 0)
        content->SetAnchoredPosition(target);
    else
        Engine::UiTweens::DoAnchorPos(*content, target, scrollTime);
}

std::vector<MapRoomItem*> MapController::Cells() const
{
    std::vector<MapRoomItem*> cells;
    for (MapRoomItem* cell : _roomItems.ActiveElements())
        cells.push_back(cell);
    return cells;
}

MapRoomItem* MapController::FindCell(Engine::Vec2 coordinates) const
{
    for (MapRoomItem* cell : _roomItems.ActiveElements())
        if (SamePlace(cell->Coordinates(), coordinates))
            return cell;
    return nullptr;
}

// HasRoomId is tested first, since cells for empty coordinates are never given an id. With
// invisibleOnly, a room that is already revealed is not returned.
MapRoomItem* MapController::FindRoomCell(int roomId, bool invisibleOnly) const
{
    for (MapRoomItem* cell : _roomItems.ActiveElements())
        if (cell->HasRoomId() && cell->RoomId() == roomId && (!invisibleOnly || cell->IsInvisible()))
            return cell;
    return nullptr;
}

// The pointer leads into LevelRooms and is valid until Initialize assigns that list again.
const LevelRoomConfigData* MapController::FindLevelRoom(int roomId) const
{
    for (const auto& room : LevelRooms)
        if (room.room_id == roomId)
            return &room;
    return nullptr;
}

// False for an empty list: while nothing has been passed, no room is revealed through its arrows.
bool MapController::LeadsToAny(const LevelRoomConfigData& room, const std::vector<int>& roomIds)
{
    return std::any_of(
        room.arrows.begin(), room.arrows.end(),
        [&roomIds](const Storages::Datas::RoomArrowData& arrow)
        { return std::find(roomIds.begin(), roomIds.end(), arrow.arrow_room_id) != roomIds.end(); });
}

} // namespace Cindervault::Dungeon
