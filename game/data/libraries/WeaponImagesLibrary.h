/*
 * Leaves the picture handling to CardImagesLibrary and supplies only Name, a static constant and
 * so usable before the object is built.
 */
#pragma once

#include "game/data/libraries/CardImagesLibrary.h"

namespace Cindervault::Libraries
{

// The weapon card pictures.
class WeaponImagesLibrary : public CardImagesLibrary
{
public:
    static constexpr std::string_view Name = "WeaponImagesLibrary";

    WeaponImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
        : CardImagesLibrary(catalog, data, Name)
    {
    }
};

} // namespace Cindervault::Libraries
