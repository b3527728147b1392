/*
 * Gives the shared card picture library its armour form by passing a fixed name, with the catalog
 * and data, to the base.
 */
#pragma once

#include "game/data/libraries/CardImagesLibrary.h"

namespace Cindervault::Libraries
{

// The armour card pictures.
class ArmorImagesLibrary : public CardImagesLibrary
{
public:
    static constexpr std::string_view Name = "ArmorImagesLibrary";

    ArmorImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
        : CardImagesLibrary(catalog, data, Name)
    {
    }
};

} // namespace Cindervault::Libraries
