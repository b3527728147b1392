/*
 * Gives the cheat commands one shared way to reach the battle table, the rooms and the interface.
 * Inject fills the service pointers, and table access goes through Zone. A missing service makes a
 * lookup return null and an action skip its part, so callers need no checks before using these
 * helpers.
 */
#include "game/cheats/CheatGameServices.h"

#include "engine/di/Container.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/zones/DragAndDropManager.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/dungeon/DropManager.h"
#include "game/dungeon/RoomsManager.h"
#include "game/ui/UIManager.h"

namespace Cindervault::Cheats
{

using GlobalEnums::DropZoneType;

void CheatGameServices::Inject(Engine::Container& container)
{
    _roomsManager = container.TryResolve<Dungeon::RoomsManager>();
    _dragAndDropManager = container.TryResolve<GameLogic::DragAndDropManager>();
    _uiManager = container.TryResolve<UI::UIManager>();
    _dropManager = container.TryResolve<Dungeon::DropManager>();
}

GameLogic::DropZoneController* CheatGameServices::Zone(DropZoneType zoneType) const
{
    return _dragAndDropManager ? _dragAndDropManager->GetDropZoneController(zoneType) : nullptr;
}

GameLogic::CardMonster* CheatGameServices::CurrentMonster() const
{
    // The cast yields null for a null zone as well as for a zone of another type, so one check
    // covers both.
    const auto* table = dynamic_cast<GameLogic::DropZoneTableController*>(Zone(DropZoneType::Table));
    return table ? dynamic_cast<GameLogic::CardMonster*>(table->CurrentCard()) : nullptr;
}

void CheatGameServices::ClearTable()
{
    if (_dropManager)
        _dropManager->Clear();
    // Through the table, so it no longer counts the card it gave back to the pool as lying on it.
    if (auto* table = dynamic_cast<GameLogic::DropZoneTableController*>(Zone(DropZoneType::Table)))
        table->RemoveCard();
}

Engine::Task<void> CheatGameServices::HideInterface()
{
    if (!_uiManager)
        co_return;
    // Awaited one after the other: the panels start to hide only when the windows have finished.
    co_await _uiManager->HideAllWindows();
    co_await _uiManager->HideAllPanels();
}

} // namespace Cindervault::Cheats
