#pragma once

#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class Container;
}

namespace Cindervault::SaveLoadLogic
{

class IPlayerCardsSaveDataHolder;
class IProfileSaveDataHolder;
class SaveLoadSystem;

// What the rest of the game uses to save and load: the two files' paths, the save-enabled and cheat
// switches, and the save and load requests. Main thread only.
class SaveLoadManager final : public Engine::IInitializable
{
public:
    static constexpr std::string_view PlayerDataSaveName = "/PlayerData.save";
    static constexpr std::string_view PlayerCardsSaveName = "/PlayerCards.save";
    // How long the quit may wait for the files; a phone gives a closing app only a few seconds.
    static constexpr std::chrono::milliseconds QuitWriteTimeout{2000};

    void Inject(Engine::Container& container);
    void Initialize() override;

    // Queue a snapshot of the live record and return. Dropped while saving is switched off, unless forced;
    // dropped whatever the force while the cheat switch is off.
    void SavePlayer(bool isForceSave);
    void SavePlayerCards(bool isForceSave);
    // As SavePlayer, and ends once that request is settled: true when the file holds it (or a later
    // state), false when it was dropped (saving off, no profile yet) or a write failed meanwhile. For what
    // must be on disk before the game tells anyone outside (a store order is confirmed only then).
    Engine::Task<bool> SavePlayerAndWait(bool isForceSave);

    Engine::Task<std::optional<ProfileSaveData>> LoadPlayer();
    Engine::Task<std::optional<PlayerCardsSaveData>> LoadPlayerCards();

    // The owner is about to make a new record live in place of its file, which yielded nothing: whatever
    // is still at the file's path is kept beside it first, so the new record's saves replace nothing.
    Engine::Task<void> KeepPlayerFileAside();
    Engine::Task<void> KeepPlayerCardsFileAside();

    // First start: the owner has just made its new record live. Saves it and reads it back once it is
    // written; nothing when it could not be written or read. Anything already at the path is kept beside
    // it first.
    Engine::Task<std::optional<ProfileSaveData>> SaveAndReloadPlayer();
    Engine::Task<std::optional<PlayerCardsSaveData>> SaveAndReloadPlayerCards();

    // The application is quitting: both files are saved (as ordinary requests) and every write still
    // queued is finished before this returns, within QuitWriteTimeout.
    void SaveOnQuit();
    // The writes already asked for, given up to QuitWriteTimeout to reach the disk.
    void FinishWritesOnQuit();

    const std::string& PlayerDataSavePath() const { return _playerDataSavePath; }
    const std::string& PlayerCardsSavePath() const { return _playerCardsSavePath; }

    void ChangeSaveEnabled(bool isEnabled) { _isSaveEnabled = isEnabled; }
    void ChangeCheatSaveEnabled(bool isEnabled) { _isCheatSaveEnabled = isEnabled; }
    bool IsSaveEnabled() const { return _isSaveEnabled; }
    bool IsCheatSaveEnabled() const { return _isCheatSaveEnabled; }

private:
    bool IsSaveAllowed(bool isForceSave) const;

    // Relative to the data folder, which resolves the leading "/".
    std::string _playerDataSavePath;
    std::string _playerCardsSavePath;
    bool _isSaveEnabled = true;
    bool _isCheatSaveEnabled = true;
    IProfileSaveDataHolder* _playerProfile = nullptr;
    IPlayerCardsSaveDataHolder* _playerCards = nullptr;
    SaveLoadSystem* _saveLoadSystem = nullptr;
};

} // namespace Cindervault::SaveLoadLogic
