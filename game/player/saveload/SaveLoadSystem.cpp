/*
 * Saves and loads two records, the profile and the cards, each through its own SaveFileWriter.
 * Save requests go straight to the matching writer. Loading a file or moving one aside first waits
 * for the writes queued for that path, then does the file work on a worker, which holds a shared
 * reference to the folder. A file that is read but cannot be decoded is copied beside itself under
 * a numbered name. A data folder must be set before a load or KeepAside can touch a file.
 */
#include "game/player/saveload/SaveLoadSystem.h"

#include "engine/async/Async.h"
#include "engine/di/Container.h"
#include "game/player/save/SaveRecordCodec.h"

#include <algorithm>

namespace Cindervault::SaveLoadLogic
{
namespace
{

// Enough to keep every damaged file a player is likely to meet; past it the newest damage is only logged.
constexpr int MaxDamagedCopies = 100;

template <typename T> std::vector<std::uint8_t> SerializeAs(const ISaveData& data)
{
    // The cast is to a reference, so a snapshot of the wrong type throws std::bad_cast instead of
    // being stored as the other record.
    return Serialize(dynamic_cast<const T&>(data));
}

} // namespace

SaveLoadSystem::SaveLoadSystem()
    : _profileWriter("the profile", &SerializeAs<ProfileSaveData>),
      _playerCardsWriter("the cards", &SerializeAs<PlayerCardsSaveData>)
{
}

SaveLoadSystem::SaveLoadSystem(const Engine::DataFolder& folder) : SaveLoadSystem()
{
    SetDataFolder(folder);
}

void SaveLoadSystem::Inject(Engine::Container& container)
{
    SetDataFolder(container.Resolve<Engine::DataFolder>());
}

// Jobs already started hold their own reference to the earlier folder, so replacing it here does
// not disturb them.
void SaveLoadSystem::SetDataFolder(const Engine::DataFolder& folder)
{
    // Copied, so the workers never depend on the lifetime of the caller's object.
    _dataFolder = std::make_shared<const Engine::DataFolder>(folder);
    _profileWriter.SetDataFolder(folder);
    _playerCardsWriter.SetDataFolder(folder);
}

void SaveLoadSystem::SaveProfileData(SaveProcess process)
{
    _profileWriter.Enqueue(std::move(process));
}

void SaveLoadSystem::SavePlayerCards(SaveProcess process)
{
    _playerCardsWriter.Enqueue(std::move(process));
}

// The path is taken by value because it is read again after a suspension, when a caller's string
// might be gone.
Engine::Task<void> SaveLoadSystem::WaitForWrites(std::string path) const
{
    if (_profileWriter.IsWriting(path))
        co_await _profileWriter.WaitUntilIdle();
    if (_playerCardsWriter.IsWriting(path))
        co_await _playerCardsWriter.WaitUntilIdle();
}

Engine::Task<void> SaveLoadSystem::KeepAside(std::string path)
{
    if (path.empty() || !_dataFolder)
        co_return;
    co_await WaitForWrites(path);
    auto job = [folder = _dataFolder, path] { return folder->MoveAside(path, "backup"); };
    if (auto aside = co_await Engine::RunOnWorker(std::move(job)))
        Engine::Log::Warning("Kept the save {} that could not be used as {} before starting anew", path,
                             *aside);
}

void SaveLoadSystem::SetWriteFailedListener(const std::function<void()>& listener)
{
    _profileWriter.SetWriteFailedListener(listener);
    _playerCardsWriter.SetWriteFailedListener(listener);
}

bool SaveLoadSystem::FinishPendingWrites(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Both flushes share one deadline: with 2000 ms given and 1500 ms spent on the profile, the
    // cards have 500 ms left. Both run before the results are combined, so a failed profile does
    // not skip the cards.
    const bool profileWritten = _profileWriter.Flush(deadline);
    const bool cardsWritten = _playerCardsWriter.Flush(deadline);
    return profileWritten && cardsWritten;
}

// The unnamed tag only picks the overload, since the return type alone cannot.
std::optional<ProfileSaveData> SaveLoadSystem::Decode(std::span<const std::uint8_t> bytes,
                                                      std::type_identity<ProfileSaveData>)
{
    return DeserializeProfile(bytes);
}

std::optional<PlayerCardsSaveData> SaveLoadSystem::Decode(std::span<const std::uint8_t> bytes,
                                                          std::type_identity<PlayerCardsSaveData>)
{
    return DeserializePlayerCards(bytes);
}

void SaveLoadSystem::KeepDamagedCopy(const Engine::DataFolder& folder, const std::string& path,
                                     std::span<const std::uint8_t> bytes)
{
    for (int number = 1; number <= MaxDamagedCopies; ++number)
    {
        const std::string copyPath = path + ".damaged-" + std::to_string(number);
        if (folder.FileExists(copyPath))
        {
            // The same damage found again (the owner could not save over it yet) needs no second copy.
            auto existing = folder.ReadFile(copyPath);
            if (existing && std::ranges::equal(*existing, bytes))
                return;
            // A copy with other bytes, or one that cannot be read, counts as taken, so the next
            // number is tried and nothing is overwritten.
            continue;
        }
        if (folder.AtomicReplace(copyPath, bytes))
            Engine::Log::Error("The save {} holds no readable record; kept it as {}", path, copyPath);
        return;
    }
    Engine::Log::Error("The save {} holds no readable record; too many damaged copies to keep another", path);
}

} // namespace Cindervault::SaveLoadLogic
