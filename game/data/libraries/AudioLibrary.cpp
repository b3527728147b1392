/*
 * Turns the libraries data into audio items held in memory and answers lookups by enum kind.
 * FromData resolves the name of each enum member through the two key maps, keeps what resolves and
 * hands the results to the constructor; the lookups then read only those containers, without the
 * catalog or the data. Items hold catalog keys, not loaded clips. A kind that was left out gives a
 * warning and an empty result, so callers must check the optional.
 */
#include "game/data/libraries/AudioLibrary.h"

#include "engine/core/Log.h"
#include "game/foundation/RandomUtils.h"

namespace Cindervault::Libraries
{

using Utils::Modules::AudioTypeMusic;
using Utils::Modules::AudioTypeSound;

AudioLibrary::AudioLibrary(std::map<AudioTypeMusic, AudioItem> music,
                           std::vector<AudioLibrarySoundItem> sounds)
    : _music(std::move(music)), _sounds(std::move(sounds))
{
}

AudioLibrary AudioLibrary::FromData(const Engine::AssetCatalog& catalog, const LibrariesData& data)
{
    const AssetKeyMap musicMap = data.Map(Name, "_music", AssetKind::Music);
    const AssetKeyMap soundMap = data.Map(Name, "_sounds", AssetKind::Sound);
    std::map<AudioTypeMusic, AudioItem> music;
    // Only the first resolved key is used for music, and volume and pitch keep their defaults of
    // 0.8 and 1.0.
    for (const auto& entry : GlobalEnums::EnumEntries<AudioTypeMusic>())
        if (auto keys = musicMap.Resolve(catalog, entry.Name); !keys.empty())
            music.emplace(entry.Value, AudioItem{keys.front()});
    std::vector<AudioLibrarySoundItem> sounds;
    for (const auto& entry : GlobalEnums::EnumEntries<AudioTypeSound>())
    {
        AudioLibrarySoundItem item{entry.Value, {}};
        for (auto& key : soundMap.Resolve(catalog, entry.Name))
            item.Sounds.push_back(AudioItem{std::move(key)});
        if (!item.Sounds.empty())
            sounds.push_back(std::move(item));
    }
    return AudioLibrary(std::move(music), std::move(sounds));
}

std::optional<AudioItem> AudioLibrary::GetMusic(AudioTypeMusic type) const
{
    if (auto it = _music.find(type); it != _music.end())
        return it->second;
    Engine::Log::Warning("Cant get music of type {}", GlobalEnums::ToString(type));
    return std::nullopt;
}

std::optional<AudioItem> AudioLibrary::GetSound(AudioTypeSound type) const
{
    // A linear search, so with two items of one kind passed to the constructor the first one
    // answers.
    for (const auto& item : _sounds)
    {
        if (item.SoundType != type)
            continue;
        // An item without variants counts as missing, and stops the search like any first match would.
        if (item.Sounds.empty())
            break;
        const int index = Utils::RandomUtils::RandomInt(0, static_cast<int>(item.Sounds.size()), true);
        return item.Sounds[static_cast<size_t>(index)];
    }
    Engine::Log::Warning("Cant get sound of type {}", GlobalEnums::ToString(type));
    return std::nullopt;
}

} // namespace Cindervault::Libraries
