/*
 * Builds each sprite map from the map of that name in the "IconsLibrary" part of the data.
 */
#include "game/data/libraries/IconsLibrary.h"

namespace Cindervault::Libraries
{

// Map() returns an empty map without a message for a name the data lacks, so a misspelled string
// here shows only as icons missing at lookup.
IconsLibrary::IconsLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
    : ClassImages(catalog, data.Map(Name, "ClassImages", AssetKind::Sprite)),
      StatsImages(catalog, data.Map(Name, "StatsImages", AssetKind::Sprite)),
      PerksImages(catalog, data.Map(Name, "PerksImages", AssetKind::Sprite)),
      DebuffsImages(catalog, data.Map(Name, "DebuffsImages", AssetKind::Sprite)),
      ResourceParticleIcons(catalog, data.Map(Name, "ResourceParticleIcons", AssetKind::Sprite)),
      ResourcePriceIcons(catalog, data.Map(Name, "ResourcePriceIcons", AssetKind::Sprite)),
      HandZoneSprites(catalog, data.Map(Name, "HandZoneSprites", AssetKind::Sprite)),
      CountryFlagsIcons(catalog, data.Map(Name, "CountryFlagsIcons", AssetKind::Sprite)),
      UtilityIcons(catalog, data.Map(Name, "UtilityIcons", AssetKind::Sprite))
{
}

} // namespace Cindervault::Libraries
