/*
 * Gives the base class the name "MemoryImagesLibrary", so that the inherited lookup by image key
 * reads that part of the data.
 */
#pragma once

#include "game/data/libraries/CardImagesLibrary.h"

namespace Cindervault::Libraries
{

// The battle-card card pictures.
class MemoryImagesLibrary : public CardImagesLibrary
{
public:
    static constexpr std::string_view Name = "MemoryImagesLibrary";

    MemoryImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
        : CardImagesLibrary(catalog, data, Name)
    {
    }
};

} // namespace Cindervault::Libraries
