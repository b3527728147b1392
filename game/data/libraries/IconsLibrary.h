#pragma once

#include "game/data/libraries/LibrariesData.h"
#include "game/data/libraries/SpriteMap.h"

namespace Cindervault::Libraries
{

// Icons read directly by their users, by enum value or by an icon key from the tables.
class IconsLibrary
{
public:
    static constexpr std::string_view Name = "IconsLibrary";

    IconsLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data);

    SpriteMap ClassImages;           // PlayerClassType
    SpriteMap StatsImages;           // PlayerStatType
    SpriteMap PerksImages;           // PlayerPerkType
    SpriteMap DebuffsImages;         // DebuffType
    SpriteMap ResourceParticleIcons; // ResourceType
    SpriteMap ResourcePriceIcons;    // ResourceType
    SpriteMap HandZoneSprites;       // DropZoneType
    SpriteMap CountryFlagsIcons;     // language id
    SpriteMap UtilityIcons;          // icon key
};

} // namespace Cindervault::Libraries
