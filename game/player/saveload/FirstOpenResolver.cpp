/*
 * Judges a start by what is on disk: a save file or folder at either path makes it a later start,
 * whatever the preference says. IsFirstOpen only reads and warns, RestoreFirstOpen later mends the
 * preference, and CanKeepProgress tries out the storage itself. Inject has to run before any of
 * them, as the three pointers are null until then.
 */
#include "game/player/saveload/FirstOpenResolver.h"

#include "engine/async/RunOnWorker.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/PrefsNames.h"
#include "game/player/saveload/SaveLoadManager.h"

#include <optional>
#include <string>

namespace Cindervault::SaveLoadLogic
{

namespace
{
constexpr const char* ProbeFile = "/write-check.tmp";
}

void FirstOpenResolver::Inject(Engine::Container& container)
{
    _dataFolder = &container.Resolve<Engine::DataFolder>();
    _prefs = &container.Resolve<Engine::Prefs>();
    _saveLoadManager = &container.Resolve<SaveLoadManager>();
}

bool FirstOpenResolver::IsFirstOpen() const
{
    // Whatever stands at a save's path (even a folder in its place) is the player's; the start that finds
    // it loads it, or keeps it aside before it starts anew.
    auto isThere = [this](const std::string& path)
    { return _dataFolder->FileExists(path) || _dataFolder->FolderExists(path); };
    // One of the two is enough: with the cards file present and the profile file gone, the start
    // still counts as a later one. The paths are empty until SaveLoadManager::Initialize has run,
    // so that call must come first.
    const bool hasSaves =
        isThere(_saveLoadManager->PlayerDataSavePath()) || isThere(_saveLoadManager->PlayerCardsSavePath());
    // Decides only whether the warning is logged; the result rests on hasSaves alone.
    const bool isFirstOpenStored = _prefs->GetInt(Utils::PrefsNames::FirstOpen, 0) != 0;
    if (hasSaves && !isFirstOpenStored)
        Engine::Log::Warning("\"{}\" is not set but the save files are there; the saved hero is loaded",
                             Utils::PrefsNames::FirstOpen);
    return !hasSaves;
}

void FirstOpenResolver::RestoreFirstOpen(bool isLoadedFromSave)
{
    if (!isLoadedFromSave || _prefs->FindInt(Utils::PrefsNames::FirstOpen))
        return;
    Engine::Log::Warning("\"{}\" was missing or unreadable while the hero was saved; stored again",
                         Utils::PrefsNames::FirstOpen);
    _prefs->SetInt(Utils::PrefsNames::FirstOpen, 1);
}

Engine::Task<bool> FirstOpenResolver::CanKeepProgress() const
{
    // Settles the answer early, with no worker job and no probe file.
    if (!_prefs->IsPersistent())
        co_return false;
    // The folder is captured by value, so the worker uses its own copy and does not reach through
    // this object.
    auto probe = [folder = *_dataFolder]
    {
        const bool written = folder.AtomicReplace(ProbeFile, "ok");
        // Runs whether or not the write succeeded, and its own outcome does not change the answer.
        folder.DeleteFile(ProbeFile);
        return written;
    };
    co_return co_await Engine::RunOnWorker(std::move(probe));
}

} // namespace Cindervault::SaveLoadLogic
