#pragma once

#include "game/foundation/ModuleEnums.h"

#include <string>
#include <vector>

namespace Cindervault::Libraries
{

// One clip with its playback settings; Audio is the clip's catalog key.
struct AudioItem
{
    std::string Audio;
    float Volume = 0.8f;
    float Pitch = 1.0f;
};

// The variants of one sound.
struct AudioLibrarySoundItem
{
    Utils::Modules::AudioTypeSound SoundType = Utils::Modules::AudioTypeSound::None;
    std::vector<AudioItem> Sounds;
};

} // namespace Cindervault::Libraries
