/*
 * Sends the hero to a typed room of the current level, in the same order as CheatChangeDungeon:
 * clear the table, wait for the interface to hide, then start the room change.
 */
#include "game/cheats/CheatChangeRoom.h"

#include "engine/async/Scheduler.h"
#include "game/cheats/CheatButtonInputField.h"
#include "game/dungeon/RoomsManager.h"

namespace Cindervault::Cheats
{

void CheatChangeRoom::Inject(Engine::Container& container)
{
    _services.Inject(container);
}

void CheatChangeRoom::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButtonInputField>(cheatManager, "Change Room", true,
                                   [this](CheatButtonInputField& view)
                                   { Engine::Forget(Apply(view.InputText())); });
}

Engine::Task<bool> CheatChangeRoom::Apply(std::string roomId)
{
    const auto id = ParseInt(roomId);
    // Only the form of the text is checked here: "12" and "-3" both go on to ChangeRoom, while
    // "12a" ends with false.
    if (!id || !_services.Rooms())
        co_return false;
    _services.ClearTable();
    co_await _services.HideInterface();
    Engine::Forget(_services.Rooms()->ChangeRoom(*id));
    co_return true;
}

} // namespace Cindervault::Cheats
