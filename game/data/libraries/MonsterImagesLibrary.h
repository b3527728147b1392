/*
 * Selects the "MonsterImagesLibrary" part of the data for the inherited lookup, which does the
 * resolving and loading of the pictures.
 */
#pragma once

#include "game/data/libraries/CardImagesLibrary.h"

namespace Cindervault::Libraries
{

// The monster card pictures.
class MonsterImagesLibrary : public CardImagesLibrary
{
public:
    static constexpr std::string_view Name = "MonsterImagesLibrary";

    MonsterImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
        : CardImagesLibrary(catalog, data, Name)
    {
    }
};

} // namespace Cindervault::Libraries
