/*
 * Points the inherited card picture lookup at the "JunkImagesLibrary" part of the data, which the
 * base class reads under Name.
 */
#pragma once

#include "game/data/libraries/CardImagesLibrary.h"

namespace Cindervault::Libraries
{

// The junk card pictures.
class JunkImagesLibrary : public CardImagesLibrary
{
public:
    static constexpr std::string_view Name = "JunkImagesLibrary";

    JunkImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
        : CardImagesLibrary(catalog, data, Name)
    {
    }
};

} // namespace Cindervault::Libraries
