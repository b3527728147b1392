/*
 * Looks up a resource's card picture in a SpriteMap and logs an error when none comes back, which
 * SpriteMap itself leaves to its users.
 */
#include "game/data/libraries/ResourceCardImagesLibrary.h"

#include "engine/core/Log.h"

namespace Cindervault::Libraries
{

ResourceCardImagesLibrary::ResourceCardImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
    : _resourceImages(catalog, data.Map(Name, "_resourceImages", AssetKind::Sprite))
{
}

std::optional<Engine::Sprite>
ResourceCardImagesLibrary::GetResourceCardImage(GlobalEnums::ResourceType resourceType) const
{
    auto sprite = _resourceImages.Get(resourceType);
    // An absent sprite is logged and still returned, so the caller must handle nullopt.
    if (!sprite)
        Engine::Log::Error("Requested resource {} card image is not present in library!",
                           GlobalEnums::ToString(resourceType));
    return sprite;
}

} // namespace Cindervault::Libraries
