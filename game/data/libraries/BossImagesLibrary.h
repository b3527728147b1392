/*
 * Binds the shared card picture lookup to the "BossImagesLibrary" part of the data by passing Name
 * to the base class.
 */
#pragma once

#include "game/data/libraries/CardImagesLibrary.h"

namespace Cindervault::Libraries
{

// The boss card pictures.
class BossImagesLibrary : public CardImagesLibrary
{
public:
    static constexpr std::string_view Name = "BossImagesLibrary";

    BossImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
        : CardImagesLibrary(catalog, data, Name)
    {
    }
};

} // namespace Cindervault::Libraries
