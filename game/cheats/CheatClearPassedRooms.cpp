/*
 * Wires a menu button to a single write under the passed-rooms key, the key from which
 * CheatClearBossSave removes just one room.
 */
#include "game/cheats/CheatClearPassedRooms.h"

#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/cheats/CheatButton.h"
#include "game/foundation/PrefsNames.h"

namespace Cindervault::Cheats
{

void CheatClearPassedRooms::Inject(Engine::Container& container)
{
    _prefs = container.TryResolve<Engine::Prefs>();
}

void CheatClearPassedRooms::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButton>(cheatManager, "Clear Passed Rooms", true, [this](CheatButton&) { Apply(); });
}

void CheatClearPassedRooms::Apply()
{
    // The key is overwritten, not deleted; without preferences the press only closes the menu.
    if (_prefs)
        _prefs->SetString(Utils::PrefsNames::PassedRoomsList, "");
}

} // namespace Cindervault::Cheats
