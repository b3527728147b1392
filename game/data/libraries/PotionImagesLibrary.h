/*
 * Hands its own Name to the CardImagesLibrary base, which does the lookups; the constructor adds
 * no state of its own.
 */
#pragma once

#include "game/data/libraries/CardImagesLibrary.h"

namespace Cindervault::Libraries
{

// The potion card pictures.
class PotionImagesLibrary : public CardImagesLibrary
{
public:
    static constexpr std::string_view Name = "PotionImagesLibrary";

    PotionImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
        : CardImagesLibrary(catalog, data, Name)
    {
    }
};

} // namespace Cindervault::Libraries
