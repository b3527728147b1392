/*
 * Sends the hero to the first room of a typed dungeon level. A press starts Apply as a detached
 * coroutine, which checks the text and the rooms table before it changes anything, then clears the
 * table, hides the interface and starts the room change.
 */
#include "game/cheats/CheatChangeDungeon.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/cheats/CheatButtonInputField.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/dungeon/RoomsManager.h"
#include "game/foundation/PrefsNames.h"

namespace Cindervault::Cheats
{

void CheatChangeDungeon::Inject(Engine::Container& container)
{
    _services.Inject(container);
    _levelRooms = container.TryResolve<Storages::LevelRoomsConfigStorage>();
    _prefs = container.TryResolve<Engine::Prefs>();
}

void CheatChangeDungeon::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButtonInputField>(cheatManager, "Change Dungeon", true,
                                   [this](CheatButtonInputField& view)
                                   { Engine::Forget(Apply(view.InputText())); });
}

// Taken by value so that the coroutine owns the text; the string read from the field is gone once
// the press returns.
Engine::Task<bool> CheatChangeDungeon::Apply(std::string level)
{
    const auto number = ParseInt(level);
    if (!number || !_prefs || !_services.Rooms())
        co_return false;
    if (!_levelRooms || _levelRooms->GetLevelRooms(*number).empty())
    {
        Engine::Log::Error("[Cheats] Change Dungeon: the dungeon has no level {} with rooms; nothing changes",
                           *number);
        co_return false;
    }
    // The refusals all lie above this line, because from here on the stored level has changed.
    _prefs->SetInt(Utils::PrefsNames::CurrentDungeonLevel, *number);
    _services.ClearTable();
    co_await _services.HideInterface();
    _services.Rooms()->ForceSetCurrentLevel(*number, 0);
    // Not awaited, so true means the room change was started, not that it has ended.
    Engine::Forget(_services.Rooms()->ChangeRoom(0));
    co_return true;
}

} // namespace Cindervault::Cheats
