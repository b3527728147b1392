/*
 * Undoes the record of a met boss in two places, the profile's saved replies and the stored list
 * of passed rooms. The two halves are independent, so a missing profile does not keep the list
 * from being edited.
 */
#include "game/cheats/CheatClearBossSave.h"

#include "engine/di/Container.h"
#include "engine/storage/Prefs.h"
#include "game/cheats/CheatButton.h"
#include "game/foundation/PlayerPrefsExtensions.h"
#include "game/foundation/PrefsNames.h"
#include "game/player/profile/PlayerProfile.h"

#include <algorithm>

namespace Cindervault::Cheats
{

using Utils::PlayerPrefsExtensions;
using Utils::PrefsNames;

void CheatClearBossSave::Inject(Engine::Container& container)
{
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _prefs = container.TryResolve<Engine::Prefs>();
}

void CheatClearBossSave::AddCheat(CheatManager& cheatManager)
{
    AddView<CheatButton>(cheatManager, "Clear Boss Save", false, [this](CheatButton&) { Apply(); });
}

void CheatClearBossSave::Apply()
{
    if (_playerProfile && _playerProfile->GetProfileSaveData())
        _playerProfile->ClearSavedBossReplyData();
    if (!_prefs)
        return;
    auto passed = PlayerPrefsExtensions::LoadIntListPlayerPrefs(*_prefs, PrefsNames::PassedRoomsList);
    // The first match is taken out: 40, 41, 42 becomes 40, 42. A list without the boss room is
    // written back with the same rooms.
    if (const auto boss = std::find(passed.begin(), passed.end(), BossRoomId); boss != passed.end())
        passed.erase(boss);
    PlayerPrefsExtensions::SaveToPlayerPrefs(*_prefs, passed, PrefsNames::PassedRoomsList);
}

} // namespace Cindervault::Cheats
