/*
 * Looks up the clip to play for a music or sound type, answering nothing and logging a warning
 * when there is none.
 */
#include "game/foundation/modules/AudioLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Cindervault::Utils::Modules
{

std::optional<AudioItem> AudioLibrary::GetMusic(AudioTypeMusic type) const
{
    auto it = _music.find(type);
    if (it == _music.end())
    {
        Engine::Log::Warning("Cant get music of type {0}", ToString(type));
        return std::nullopt;
    }
    return it->second;
}

std::optional<AudioItem> AudioLibrary::GetSound(AudioTypeSound type) const
{
    auto it = std::find_if(_sounds.begin(), _sounds.end(),
                           [type](const AudioLibrarySoundItem& item) { return item.SoundType() == type; });
    // An item without variants counts as missing, and a later item of the same type is not tried.
    if (it == _sounds.end() || it->Sounds().empty())
    {
        Engine::Log::Warning("Cant get sound of type {0}", ToString(type));
        return std::nullopt;
    }
    const auto& variants = it->Sounds();
    // The index relies on Range leaving out its upper bound: three variants must give 0, 1 or 2.
    return variants[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(variants.size())))];
}

} // namespace Cindervault::Utils::Modules
