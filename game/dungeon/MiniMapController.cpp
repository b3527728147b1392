/*
 * Keeps the small map in step with the hero by repainting just the cells a move touches instead of
 * rebuilding the grid. Inject finds the services and subscribes; from then on a room-loading
 * signal leads to OnRoomChanged and a level change to a full Initialize. CurrentRoomId is the
 * state that ties it together: it names the room being left until OnRoomChanged overwrites it.
 */
#include "game/dungeon/MiniMapController.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/ui/UIManager.h"

namespace Cindervault::Dungeon
{

using Storages::Datas::LevelRoomConfigData;

void MiniMapController::Inject(Engine::Container& container)
{
    MapController::Inject(container);
    _uiManager = container.TryResolve<UI::UIManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    Subscribe();
}

void MiniMapController::SetMapButton(Engine::Button* button)
{
    // The listener id belongs to the old button, so it is used up before _mapButton is replaced.
    if (_mapButton)
        _mapButton->OnClick.RemoveListener(_mapButtonListener);
    _mapButton = button;
    if (button)
        _mapButtonListener = button->OnClick.AddListener(
            [self = Engine::Ref<MiniMapController>(this)]
            {
                if (self)
                    self->OnMapButtonClick();
            });
}

void MiniMapController::Subscribe()
{
    // Clearing first keeps a repeated Inject from leaving two handlers on a signal.
    _subscriptions.Clear();
    if (!_signalBus)
        return;
    // The map model may hear of a level change after this view: Initialize rebuilds a model built for
    // another level before it draws.
    _subscriptions.Add(
        _signalBus->SubscribeScoped<GameEvents::RoomStartedLoadingSignal>([this] { OnRoomChanged(); }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::LevelChangedSignal>([this] { Initialize(); }));
}

void MiniMapController::OnDestroy()
{
    // Passing null just unhooks the click listener.
    SetMapButton(nullptr);
    _subscriptions.Clear();
    MapController::OnDestroy();
}

void MiniMapController::OnRoomChanged()
{
    // The old cell and its data have to be found before CurrentRoomId changes. On a move from room
    // 4 to 7, cell 4 is then repainted with 7 as the current room.
    MapRoomItem* oldCell = FindRoomCell(CurrentRoomId);
    const LevelRoomConfigData* oldRoom = FindLevelRoom(CurrentRoomId);
    const std::vector<int> passed = LoadPassedRooms();
    CurrentRoomId = LoadCurrentRoomId();
    MapRoomItem* newCell = FindRoomCell(CurrentRoomId);
    const LevelRoomConfigData* newRoom = FindLevelRoom(CurrentRoomId);
    if (oldCell && oldRoom)
        RefreshItem(*oldCell, *oldRoom, passed, CurrentRoomId);
    if (newCell && newRoom)
    {
        RefreshItem(*newCell, *newRoom, passed, CurrentRoomId);
        RefreshInvisibleRooms(*newRoom, passed);
    }
}

void MiniMapController::RefreshInvisibleRooms(const LevelRoomConfigData& levelRoomData,
                                              const std::vector<int>& passedRooms)
{
    for (const auto& arrow : levelRoomData.arrows)
    {
        const LevelRoomConfigData* neighbour = FindLevelRoom(arrow.arrow_room_id);
        // A neighbour with no arrow back to the current room is left as it is.
        if (!neighbour || !LeadsToAny(*neighbour, {CurrentRoomId}))
            continue;
        if (MapRoomItem* cell = FindRoomCell(neighbour->room_id, true))
            RefreshItem(*cell, *neighbour, passedRooms, CurrentRoomId);
    }
}

void MiniMapController::OnMapButtonClick()
{
    if (_uiManager)
        Engine::Forget(_uiManager->ShowWindow(GlobalEnums::WindowType::MapWindow));
}

void MiniMapController::SetInteractable(bool isInteractable)
{
    if (_mapButton)
        _mapButton->SetInteractable(isInteractable);
}

} // namespace Cindervault::Dungeon
