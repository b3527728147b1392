/*
 * Resolves the enum names to catalog keys, the keys to file paths and the paths to backend clip
 * ids, and stores the ids in the library it returns. Music takes the first key of a kind, while a
 * sound keeps each variant that loads. The library holds ids rather than files, so it is to be
 * used with the backend that loaded them.
 */
#include "game/data/libraries/AudioLibraryLoader.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/IAudioBackend.h"
#include "game/foundation/EnumReflection.h"

#include <vector>

namespace Cindervault::Libraries
{

using Utils::Modules::AudioItem;
using Utils::Modules::AudioLibrary;
using Utils::Modules::AudioLibrarySoundItem;
using Utils::Modules::AudioTypeMusic;
using Utils::Modules::AudioTypeSound;

AudioLibrary AudioLibraryLoader::Load(const Engine::AssetCatalog& catalog, const LibrariesData& data,
                                      Engine::IAudioBackend& backend)
{
    const AssetKeyMap musicMap = data.Map(Name, "_music", AssetKind::Music);
    const AssetKeyMap soundMap = data.Map(Name, "_sounds", AssetKind::Sound);
    AudioLibrary library;
    for (const auto& entry : GlobalEnums::EnumEntries<AudioTypeMusic>())
    {
        const auto keys = musicMap.Resolve(catalog, entry.Name);
        if (keys.empty())
            continue;
        const std::string path = catalog.GetMusicPath(keys.front());
        // An empty path gives id 0 without calling the backend, and a 0 from the backend is
        // treated the same way: the kind is skipped.
        if (const Engine::AudioClipId clip = path.empty() ? 0 : backend.LoadMusic(path))
            library.SetMusic(entry.Value, AudioItem{clip});
    }
    for (const auto& entry : GlobalEnums::EnumEntries<AudioTypeSound>())
    {
        std::vector<AudioItem> variants;
        for (const auto& key : soundMap.Resolve(catalog, entry.Name))
        {
            const std::string path = catalog.GetSoundPath(key);
            if (const Engine::AudioClipId clip = path.empty() ? 0 : backend.LoadSound(path))
                variants.push_back(AudioItem{clip});
        }
        if (!variants.empty())
            library.AddSound(AudioLibrarySoundItem(entry.Value, std::move(variants)));
    }
    return library;
}

} // namespace Cindervault::Libraries
