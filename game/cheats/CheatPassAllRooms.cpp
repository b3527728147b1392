/*
 * Stores the ids of the current dungeon level's rooms in the preferences as the passed rooms.
 * Inject looks up the room configuration and the preferences, and a button press runs Apply, which
 * does nothing unless both were found.
 */
#include "game/cheats/CheatPassAllRooms.h"

#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/cheats/CheatButton.h"
#include "game/data/LevelRoomsConfigStorage.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"

#include <vector>

namespace Cindervault::Cheats
{

using Utils::PrefsNames;

void CheatPassAllRooms::Inject(Engine::Container& container)
{
    _levelRoomsConfigStorage = container.TryResolve<Storages::LevelRoomsConfigStorage>();
    _prefs = container.TryResolve<Engine::Prefs>();
}

void CheatPassAllRooms::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButton>(cheatManager, "Pass All Rooms", true, [this](CheatButton&) { Apply(); });
}

void CheatPassAllRooms::Apply()
{
    if (!_levelRoomsConfigStorage || !_prefs)
        return;
    std::vector<int> roomIds;
    // The level falls back to 0 when the preferences hold none.
    for (const auto& room :
         _levelRoomsConfigStorage->GetLevelRooms(_prefs->GetInt(PrefsNames::CurrentDungeonLevel, 0)))
        roomIds.push_back(room.room_id);
    // Emptied first, so ids stored earlier are gone before the new list is saved.
    _prefs->SetString(PrefsNames::PassedRoomsList, "");
    Utils::PlayerPrefsExtensions::SaveToPlayerPrefs(*_prefs, roomIds, PrefsNames::PassedRoomsList);
}

} // namespace Cindervault::Cheats
