/*
 * Holds one SpriteMap of resource pictures, read either one at a time by enum value or as a whole
 * map, as the content checks do.
 */
#pragma once

#include "game/data/libraries/LibrariesData.h"
#include "game/data/libraries/SpriteMap.h"
#include "game/foundation/GlobalEnums.h"

#include <optional>

namespace Cindervault::Libraries
{

// The pictures of the gold, crystal and experience cards.
class ResourceCardImagesLibrary
{
public:
    static constexpr std::string_view Name = "ResourceCardImagesLibrary";

    ResourceCardImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data);

    std::optional<Engine::Sprite> GetResourceCardImage(GlobalEnums::ResourceType resourceType) const;

    // Gives access to the map's keys without the error logging of GetResourceCardImage.
    const SpriteMap& ResourceImages() const { return _resourceImages; }

private:
    SpriteMap _resourceImages;
};

} // namespace Cindervault::Libraries
