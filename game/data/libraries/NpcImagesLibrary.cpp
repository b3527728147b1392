/*
 * Keeps card and full size pictures in separate sprite maps and sends both getters through one
 * helper that looks up the key and logs a miss.
 */
#include "game/data/libraries/NpcImagesLibrary.h"

#include "engine/core/Log.h"

#include <string>

namespace Cindervault::Libraries
{
namespace
{

// The message does not say which map was searched, so a key missing from either logs the same
// text; the empty result is handed on to the caller.
std::optional<Engine::Sprite> Find(const SpriteMap& map, std::string_view imageKey)
{
    auto sprite = map.Get(imageKey);
    if (!sprite)
        Engine::Log::Error("Requested image with key " + std::string(imageKey) +
                           " is not present in library!");
    return sprite;
}

} // namespace

NpcImagesLibrary::NpcImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
    : _npcCardImages(catalog, data.Map(Name, "_npcCardImages", AssetKind::Sprite)),
      _npcFullSizeImages(catalog, data.Map(Name, "_npcFullSizeImages", AssetKind::Sprite))
{
}

std::optional<Engine::Sprite> NpcImagesLibrary::GetNpcCardImage(std::string_view imageKey) const
{
    return Find(_npcCardImages, imageKey);
}

std::optional<Engine::Sprite> NpcImagesLibrary::GetNpcFullSizeImage(std::string_view imageKey) const
{
    return Find(_npcFullSizeImages, imageKey);
}

} // namespace Cindervault::Libraries
