/*
 * Hands out class portraits from two sprite maps that are built from the libraries data at
 * construction and are independent of each other.
 */
#pragma once

#include "game/data/libraries/LibrariesData.h"
#include "game/data/libraries/SpriteMap.h"
#include "game/foundation/GlobalEnums.h"

#include <optional>

namespace Cindervault::Libraries
{

// Class portraits, full size and cropped.
class ClassImagesLibrary
{
public:
    static constexpr std::string_view Name = "ClassImagesLibrary";

    ClassImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data);

    // Absent and logged when the full size map has no picture for the class, even if the cropped
    // map has one.
    std::optional<Engine::Sprite> GetFullSizeClassImage(GlobalEnums::PlayerClassType classType) const;
    std::optional<Engine::Sprite> GetCroppedClassImage(GlobalEnums::PlayerClassType classType) const;

    const SpriteMap& FullSizeClassImages() const { return _fullSizeClassImages; }
    const SpriteMap& CroppedClassImages() const { return _croppedClassImages; }

private:
    SpriteMap _fullSizeClassImages;
    SpriteMap _croppedClassImages;
};

} // namespace Cindervault::Libraries
