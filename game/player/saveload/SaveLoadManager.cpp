/*
 * Turns save and load requests into calls on SaveLoadSystem. A save passes the switches, takes the
 * live record from its holder, deep-copies it at once and queues the copy under the file's path,
 * so later changes to the record do not reach that request. Loads and keep-aside requests pass
 * straight through with the path. Inject and then Initialize must run before any request.
 */
#include "game/player/saveload/SaveLoadManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/player/saveload/IPlayerCardsSaveDataHolder.h"
#include "game/player/saveload/IProfileSaveDataHolder.h"
#include "game/player/saveload/SaveDataCopy.h"
#include "game/player/saveload/SaveLoadSystem.h"

#include <memory>

namespace Cindervault::SaveLoadLogic
{

void SaveLoadManager::Inject(Engine::Container& container)
{
    _saveLoadSystem = &container.Resolve<SaveLoadSystem>();
    _playerProfile = &container.Resolve<IProfileSaveDataHolder>();
    _playerCards = &container.Resolve<IPlayerCardsSaveDataHolder>();
}

void SaveLoadManager::Initialize()
{
    // Both paths are empty before this, and SaveFileWriter::Enqueue drops a request with an empty
    // path.
    _playerDataSavePath = PlayerDataSaveName;
    _playerCardsSavePath = PlayerCardsSaveName;
}

bool SaveLoadManager::IsSaveAllowed(bool isForceSave) const
{
    // Force stands in for the first switch only: with the cheat switch off, a forced save is
    // refused as well.
    return (_isSaveEnabled || isForceSave) && _isCheatSaveEnabled;
}

void SaveLoadManager::SavePlayer(bool isForceSave)
{
    if (!IsSaveAllowed(isForceSave))
        return;
    const ProfileSaveData* live = _playerProfile->GetProfileSaveData();
    if (!live)
    {
        Engine::Log::Warning("Profile save asked for before the profile exists; nothing saved");
        return;
    }
    _saveLoadSystem->SaveProfileData(
        {_playerDataSavePath, std::make_shared<const ProfileSaveData>(DeepCopy(*live))});
}

void SaveLoadManager::SavePlayerCards(bool isForceSave)
{
    if (!IsSaveAllowed(isForceSave))
        return;
    const PlayerCardsSaveData* live = _playerCards->GetPlayerCardsSaveData();
    if (!live)
    {
        Engine::Log::Warning("Card save asked for before the cards exist; nothing saved");
        return;
    }
    _saveLoadSystem->SavePlayerCards(
        {_playerCardsSavePath, std::make_shared<const PlayerCardsSaveData>(DeepCopy(*live))});
}

Engine::Task<bool> SaveLoadManager::SavePlayerAndWait(bool isForceSave)
{
    // With saving refused, the SavePlayer call below returns silently; only a missing profile
    // produces its warning.
    if (!IsSaveAllowed(isForceSave) || !_playerProfile->GetProfileSaveData())
    {
        SavePlayer(isForceSave); // for its log line, when there is no profile
        co_return false;
    }
    const SaveFileWriter& writer = _saveLoadSystem->ProfileWriter();
    // Read before the request is queued, so that its own failure is counted. If the count is 3
    // here and still 3 after the wait, the result is true; at 4 it is false, even if the failed
    // write was an older one and this request was written.
    const std::uint64_t failedBefore = writer.FailedCount();
    SavePlayer(isForceSave);
    co_await _saveLoadSystem->WaitForWrites(_playerDataSavePath);
    co_return writer.FailedCount() == failedBefore;
}

Engine::Task<std::optional<ProfileSaveData>> SaveLoadManager::LoadPlayer()
{
    return _saveLoadSystem->LoadData<ProfileSaveData>(_playerDataSavePath);
}

Engine::Task<std::optional<PlayerCardsSaveData>> SaveLoadManager::LoadPlayerCards()
{
    return _saveLoadSystem->LoadData<PlayerCardsSaveData>(_playerCardsSavePath);
}

Engine::Task<void> SaveLoadManager::KeepPlayerFileAside()
{
    return _saveLoadSystem->KeepAside(_playerDataSavePath);
}

Engine::Task<void> SaveLoadManager::KeepPlayerCardsFileAside()
{
    return _saveLoadSystem->KeepAside(_playerCardsSavePath);
}

Engine::Task<std::optional<ProfileSaveData>> SaveLoadManager::SaveAndReloadPlayer()
{
    // Must finish before the save is queued, or the file set aside could be the one just written.
    co_await KeepPlayerFileAside();
    // Not forced, so while saving is off nothing is queued and the load has no new file to read
    // back.
    SavePlayer(false);
    // The load waits for the write just queued, however long the disk takes.
    co_return co_await LoadPlayer();
}

Engine::Task<std::optional<PlayerCardsSaveData>> SaveLoadManager::SaveAndReloadPlayerCards()
{
    co_await KeepPlayerCardsFileAside();
    // Queued before LoadPlayerCards is called, so that the load has this write to wait for.
    SavePlayerCards(false);
    co_return co_await LoadPlayerCards();
}

void SaveLoadManager::SaveOnQuit()
{
    // Both snapshots are queued before the one wait below, so that wait covers them along with
    // anything queued earlier. A record that does not exist yet is skipped with a warning, and the
    // other is still saved.
    SavePlayer(false);
    SavePlayerCards(false);
    FinishWritesOnQuit();
}

void SaveLoadManager::FinishWritesOnQuit()
{
    // A false result is only logged, so the quit goes on either way.
    if (!_saveLoadSystem->FinishPendingWrites(QuitWriteTimeout))
        Engine::Log::Warning("Quit before every save was written; the files keep their last complete state");
}

} // namespace Cindervault::SaveLoadLogic
