/*
 * Counts passed rooms in two modes chosen by the type of the row's details. With named rooms,
 * Initialize credits those already passed and the signal handler filters by the list; with a plain
 * amount, the list stays empty and counting starts at 0.
 */
#include "game/player/quests/PassRoomsQuest.h"

#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/LevelSignals.h"

#include <algorithm>

namespace Cindervault::GameLogic::Player
{

void PassRoomsQuest::Initialize(const Storages::Datas::QuestConfigData& questData,
                                CompleteAction onQuestComplete, UpdateAction onQuestUpdate)
{
    QuestBase::Initialize(questData, std::move(onQuestComplete), std::move(onQuestUpdate));
    // An empty list means any room to the handler, so ids from an earlier Initialize must not
    // remain.
    _targetRoomsId.clear();
    if (const auto* specific =
            dynamic_cast<const Storages::Datas::PassSpecificRoomsDetails*>(questData.details.get()))
    {
        _targetRoomsId = specific->rooms_id;
        SetNeededProgress(specific->is_single_room ? 1 : static_cast<int>(specific->rooms_id.size()));
        const std::vector<int> passed = Utils::PlayerPrefsExtensions::LoadIntListPlayerPrefs(
            _container->Resolve<Engine::Prefs>(), Utils::PrefsNames::PassedRoomsList);
        const auto found = std::ranges::count_if(_targetRoomsId, [&](int room)
                                                 { return std::ranges::find(passed, room) != passed.end(); });
        // For rooms {2, 4, 7} with {1, 2, 4} passed, found is 2 and the quest starts at 2 of 3. As
        // a single-room quest it starts at 1 of 1, already met.
        PresetProgress(specific->is_single_room ? (found > 0 ? 1 : 0) : static_cast<int>(found));
    }
    else if (const auto* rooms =
                 dynamic_cast<const Storages::Datas::PassRoomsDetails*>(questData.details.get()))
        SetNeededProgress(rooms->rooms_amount);
}

void PassRoomsQuest::Activate()
{
    Listen<GameEvents::RoomPassedSignal>(
        [this](const GameEvents::RoomPassedSignal& signal)
        {
            if (_targetRoomsId.empty() ||
                std::ranges::find(_targetRoomsId, signal.RoomId) != _targetRoomsId.end())
                AddProgress(1, true);
        });
}

} // namespace Cindervault::GameLogic::Player
