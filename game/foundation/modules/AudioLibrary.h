#pragma once

#include "game/foundation/ModuleEnums.h"
#include "game/foundation/modules/AudioItem.h"

#include <map>
#include <optional>
#include <vector>

namespace Cindervault::Utils::Modules
{

// One sound with its variants.
class AudioLibrarySoundItem
{
public:
    AudioLibrarySoundItem(AudioTypeSound soundType, std::vector<AudioItem> sounds)
        : _soundType(soundType), _sounds(std::move(sounds))
    {
    }
    AudioTypeSound SoundType() const { return _soundType; }
    const std::vector<AudioItem>& Sounds() const { return _sounds; }

private:
    AudioTypeSound _soundType;
    std::vector<AudioItem> _sounds;
};

// The music and sound clips by type; filled once from the game's asset data (the libraries data loader
// builds it) and handed to the audio module.
class AudioLibrary
{
public:
    void SetMusic(AudioTypeMusic type, AudioItem item) { _music[type] = item; }
    void AddSound(AudioLibrarySoundItem item) { _sounds.push_back(std::move(item)); }

    // Absent, with a warning, when the type has no clip.
    std::optional<AudioItem> GetMusic(AudioTypeMusic type) const;
    // One variant of the first item of that type, picked at random.
    std::optional<AudioItem> GetSound(AudioTypeSound type) const;

    const std::map<AudioTypeMusic, AudioItem>& Music() const { return _music; }
    const std::vector<AudioLibrarySoundItem>& Sounds() const { return _sounds; }

private:
    std::map<AudioTypeMusic, AudioItem> _music;
    std::vector<AudioLibrarySoundItem> _sounds;
};

} // namespace Cindervault::Utils::Modules
