#pragma once

#include "game/data/libraries/AudioItems.h"
#include "game/data/libraries/LibrariesData.h"

#include <map>
#include <optional>
#include <vector>

namespace Cindervault::Libraries
{

// Music by kind and sound effects with their variants, for the audio module only.
class AudioLibrary
{
public:
    static constexpr std::string_view Name = "AudioLibrary";

    AudioLibrary(std::map<Utils::Modules::AudioTypeMusic, AudioItem> music,
                 std::vector<AudioLibrarySoundItem> sounds);
    // One sound item per AudioTypeSound member, in the enum's order, from the "_sounds" map; music from
    // "_music". Kinds without a clip in the catalog are left out.
    static AudioLibrary FromData(const Engine::AssetCatalog& catalog, const LibrariesData& data);

    std::optional<AudioItem> GetMusic(Utils::Modules::AudioTypeMusic type) const;
    // One of the first matching item's variants, at random.
    std::optional<AudioItem> GetSound(Utils::Modules::AudioTypeSound type) const;

    const std::map<Utils::Modules::AudioTypeMusic, AudioItem>& Music() const { return _music; }
    const std::vector<AudioLibrarySoundItem>& Sounds() const { return _sounds; }

private:
    std::map<Utils::Modules::AudioTypeMusic, AudioItem> _music;
    std::vector<AudioLibrarySoundItem> _sounds;
};

} // namespace Cindervault::Libraries
