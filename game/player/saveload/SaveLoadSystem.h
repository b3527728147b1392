#pragma once

#include "engine/async/RunOnWorker.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/player/save/PlayerCardsSaveData.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/player/saveload/SaveFileWriter.h"
#include "game/player/saveload/SaveProcess.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine
{
class Container;
}

namespace Cindervault::SaveLoadLogic
{

// The two save files' queues and writers, and the loader. Everything here is called on the main thread;
// serialising and deserialising run on the worker pool.
class SaveLoadSystem
{
public:
    // The data folder comes from the container (Inject) or is set directly.
    SaveLoadSystem();
    explicit SaveLoadSystem(const Engine::DataFolder& folder);

    void Inject(Engine::Container& container);
    void SetDataFolder(const Engine::DataFolder& folder);

    // Queue the request and return; the request's SaveData must be a ProfileSaveData (a PlayerCardsSaveData
    // for SavePlayerCards) snapshot.
    void SaveProfileData(SaveProcess process);
    void SavePlayerCards(SaveProcess process);

    // The record read from the file, or nothing: no file, an empty path, an unreadable or damaged file.
    // A request for the same file made before the load is written first, so the load reads what was last
    // asked for. A file that is there but holds no record is kept beside it as "<name>.damaged-<n>" before
    // the owner's next save replaces it.
    template <typename T> Engine::Task<std::optional<T>> LoadData(std::string path);

    // Whatever is at the path (a file that could not be read, a folder in its place) is moved to
    // "<path>.backup-<n>", never over an earlier copy, once the writes asked for it have ended: so a new
    // record written there next replaces nothing of the player's. Nothing when the path is free.
    Engine::Task<void> KeepAside(std::string path);

    // Ends once every request made so far for that path has been written or has failed.
    Engine::Task<void> WaitForWrites(std::string path) const;

    // Blocks until both files hold every request made so far, or the time is up; for the quit, when no
    // frame comes any more. False when something could not be written in time.
    bool FinishPendingWrites(std::chrono::milliseconds timeout);

    // Called on the main thread after any write of either file failed.
    void SetWriteFailedListener(const std::function<void()>& listener);

    const SaveFileWriter& ProfileWriter() const { return _profileWriter; }
    const SaveFileWriter& PlayerCardsWriter() const { return _playerCardsWriter; }

private:
    template <typename T>
    static std::optional<T> ReadRecord(const Engine::DataFolder& folder, const std::string& path);
    static std::optional<ProfileSaveData> Decode(std::span<const std::uint8_t> bytes,
                                                 std::type_identity<ProfileSaveData>);
    static std::optional<PlayerCardsSaveData> Decode(std::span<const std::uint8_t> bytes,
                                                     std::type_identity<PlayerCardsSaveData>);
    static void KeepDamagedCopy(const Engine::DataFolder& folder, const std::string& path,
                                std::span<const std::uint8_t> bytes);

    std::shared_ptr<const Engine::DataFolder> _dataFolder;
    SaveFileWriter _profileWriter;
    SaveFileWriter _playerCardsWriter;
};

template <typename T>
std::optional<T> SaveLoadSystem::ReadRecord(const Engine::DataFolder& folder, const std::string& path)
{
    auto bytes = folder.ReadFile(path);
    if (!bytes)
        return std::nullopt;
    auto record = Decode(*bytes, std::type_identity<T>{});
    if (!record)
        KeepDamagedCopy(folder, path, *bytes);
    return record;
}

template <typename T> Engine::Task<std::optional<T>> SaveLoadSystem::LoadData(std::string path)
{
    static_assert(std::is_same_v<T, ProfileSaveData> || std::is_same_v<T, PlayerCardsSaveData>,
                  "only the two save roots are stored");
    if (path.empty())
        co_return std::nullopt;
    if (!_dataFolder)
    {
        Engine::Log::Error("Could not load {}: no data folder", path);
        co_return std::nullopt;
    }
    co_await WaitForWrites(path);
    auto job = [folder = _dataFolder, path] { return ReadRecord<T>(*folder, path); };
    try
    {
        co_return co_await Engine::RunOnWorker(std::move(job));
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("Could not load {}: {}", path, e.what());
    }
    co_return std::nullopt;
}

} // namespace Cindervault::SaveLoadLogic
