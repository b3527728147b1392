#pragma once

#include "game/data/libraries/LibrariesData.h"
#include "game/foundation/modules/AudioLibrary.h"

#include <string_view>

namespace Engine
{
class AssetCatalog;
class IAudioBackend;
} // namespace Engine

namespace Cindervault::Libraries
{

// Fills the audio module's library from the "AudioLibrary" part of the libraries data, loading every clip
// it names through the audio backend, so that playing a sound later never touches a file.
class AudioLibraryLoader
{
public:
    static constexpr std::string_view Name = "AudioLibrary";

    // Music from "_music"; one sound item per AudioTypeSound member, in the enum's order, from "_sounds".
    // Kinds without a clip in the catalog, and clips that do not load, are left out: the library then
    // answers "missing" for them.
    static Utils::Modules::AudioLibrary Load(const Engine::AssetCatalog& catalog, const LibrariesData& data,
                                             Engine::IAudioBackend& backend);
};

} // namespace Cindervault::Libraries
