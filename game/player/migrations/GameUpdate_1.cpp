/*
 * Pays out the crystal count kept under an old prefs key, taking the snapshot folder as the sign
 * that there is something to migrate. Without that folder nothing is read or credited.
 */
#include "game/player/migrations/GameUpdate_1.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/player/profile/PlayerProfile.h"

#include <string>

namespace Cindervault::Utils::GameUpdate
{

void GameUpdate_1::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _dataFolder = &container.Resolve<Engine::DataFolder>();
    _prefs = &container.Resolve<Engine::Prefs>();
}

Engine::Task<void> GameUpdate_1::Process()
{
    if (!_dataFolder->FolderExists(SnapshotFolder))
        co_return;
    // The whole folder goes, whatever else an old version left in it.
    if (!_dataFolder->DeleteFolder(SnapshotFolder))
        Engine::Log::Warning("The old snapshot folder could not be removed");
    const int boughtCrystals = _prefs->GetInt(BoughtCrystalsKey, 0);
    _playerProfile->ChangeResource(GlobalEnums::ResourceType::Crystals, std::to_string(boughtCrystals), true);
    // Deleted after the credit, so a second run would read 0 and not pay the same crystals twice.
    _prefs->DeleteKey(BoughtCrystalsKey);
}

} // namespace Cindervault::Utils::GameUpdate
