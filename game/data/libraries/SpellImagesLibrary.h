/*
 * Gives the shared CardImagesLibrary base the name under which spell pictures are found; the
 * lookups themselves live in the base.
 */
#pragma once

#include "game/data/libraries/CardImagesLibrary.h"

namespace Cindervault::Libraries
{

// The spell card pictures.
class SpellImagesLibrary : public CardImagesLibrary
{
public:
    static constexpr std::string_view Name = "SpellImagesLibrary";

    SpellImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
        : CardImagesLibrary(catalog, data, Name)
    {
    }
};

} // namespace Cindervault::Libraries
