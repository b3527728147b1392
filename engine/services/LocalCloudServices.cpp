/*
 * Gives the player an anonymous identity backed by one small file. InitializeAsync has to run
 * before SignInAnonymouslyAsync, which throws otherwise. The file work happens in a worker job,
 * and the service's own id is assigned only after that job succeeds, so a failed sign-in leaves
 * the previous state unchanged.
 */
#include "engine/services/LocalCloudServices.h"

#include "engine/async/RunOnWorker.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{

bool LooksLikePlayerId(const std::string& text)
{
    // A trailing newline makes 37 characters and an upper-case digit is outside the set, so an id
    // edited in either way is replaced.
    return text.size() == 36 &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Runs on a worker: the id file is outside input, so a damaged one is replaced by a new player.
std::string ReadOrCreatePlayerId(const DataFolder& folder)
{
    if (auto bytes = folder.ReadFile(LocalCloudServices::PlayerIdFile))
    {
        std::string text(bytes->begin(), bytes->end());
        if (LooksLikePlayerId(text))
            return text;
        Log::Warning("The anonymous player id in {} is damaged; signing in as a new player",
                     LocalCloudServices::PlayerIdFile);
    }
    std::string id = Guid::NewGuid();
    // An id that is not on disk would be gone after this run, so the failure is thrown to whoever
    // awaits the sign-in.
    if (!folder.AtomicReplace(LocalCloudServices::PlayerIdFile, id))
        throw std::runtime_error("the anonymous player id could not be stored");
    return id;
}

} // namespace

LocalCloudServices::LocalCloudServices(const DataFolder& folder) : _folder(folder) {}

Task<void> LocalCloudServices::InitializeAsync()
{
    _initialized = true;
    co_return;
}

Task<void> LocalCloudServices::SignInAnonymouslyAsync()
{
    if (!_initialized)
        throw std::runtime_error("the cloud services are not initialised");
    // The job captures the folder, not the service, so the folder must outlive the job.
    const DataFolder* folder = &_folder;
    auto job = [folder] { return ReadOrCreatePlayerId(*folder); };
    auto read = RunOnWorker(std::move(job));
    _playerId = co_await read;
}

} // namespace Engine
