#pragma once

#include "game/data/libraries/LibrariesData.h"
#include "game/data/libraries/SpriteMap.h"

#include <optional>
#include <string_view>

namespace Cindervault::Libraries
{

// Character pictures: the card of an NPC by image_key, and the full-size speaker of a dialogue line.
class NpcImagesLibrary
{
public:
    static constexpr std::string_view Name = "NpcImagesLibrary";

    NpcImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data);

    std::optional<Engine::Sprite> GetNpcCardImage(std::string_view imageKey) const;
    std::optional<Engine::Sprite> GetNpcFullSizeImage(std::string_view imageKey) const;

    const SpriteMap& NpcCardImages() const { return _npcCardImages; }
    const SpriteMap& NpcFullSizeImages() const { return _npcFullSizeImages; }

private:
    SpriteMap _npcCardImages;
    SpriteMap _npcFullSizeImages;
};

} // namespace Cindervault::Libraries
