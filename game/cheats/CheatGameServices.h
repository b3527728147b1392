#pragma once

#include "engine/async/Task.h"
#include "game/foundation/GlobalEnums.h"

namespace Engine
{
class Container;
}

namespace Cindervault::Dungeon
{
class DropManager;
class RoomsManager;
} // namespace Cindervault::Dungeon

namespace Cindervault::GameLogic
{
class CardMonster;
class DragAndDropManager;
class DropZoneController;
} // namespace Cindervault::GameLogic

namespace Cindervault::UI
{
class UIManager;
}

namespace Cindervault::Cheats
{

// The game services the table, room and card commands reach, with the steps they share: clearing the
// table before the hero is moved, hiding the interface, the monster on the table, the zones.
class CheatGameServices
{
public:
    void Inject(Engine::Container& container);

    // The monster (or boss) on the table; null for a bare table or a card of another kind.
    GameLogic::CardMonster* CurrentMonster() const;
    // A loot drop in progress is abandoned and the table's card goes back to the pool.
    void ClearTable();
    // Every window, then every panel.
    Engine::Task<void> HideInterface();
    // The zone of that type, when the drag and drop knows it.
    GameLogic::DropZoneController* Zone(GlobalEnums::DropZoneType zoneType) const;

    Dungeon::RoomsManager* Rooms() const { return _roomsManager; }
    UI::UIManager* Ui() const { return _uiManager; }

private:
    Dungeon::RoomsManager* _roomsManager = nullptr;
    GameLogic::DragAndDropManager* _dragAndDropManager = nullptr;
    UI::UIManager* _uiManager = nullptr;
    Dungeon::DropManager* _dropManager = nullptr;
};

} // namespace Cindervault::Cheats
