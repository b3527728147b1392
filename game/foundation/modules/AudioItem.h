#pragma once

#include "engine/audio/IAudioBackend.h"

namespace Cindervault::Utils::Modules
{

// One clip with the volume and pitch it is played at.
struct AudioItem
{
    Engine::AudioClipId Audio = 0;
    float Volume = 0.8f;
    float Pitch = 1.0f;
};

} // namespace Cindervault::Utils::Modules
