/*
 * Keeps two separate sprite maps, one per picture size, and looks each class up by its enum value.
 * A miss in one map is not made up for from the other. It is logged as an error and handed on as
 * an empty optional, so callers must check the result.
 */
#include "game/data/libraries/ClassImagesLibrary.h"

#include "engine/core/Log.h"

namespace Cindervault::Libraries
{

ClassImagesLibrary::ClassImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
    : _fullSizeClassImages(catalog, data.Map(Name, "_fullSizeClassImages", AssetKind::Sprite)),
      _croppedClassImages(catalog, data.Map(Name, "_croppedClassImages", AssetKind::Sprite))
{
}

std::optional<Engine::Sprite>
ClassImagesLibrary::GetFullSizeClassImage(GlobalEnums::PlayerClassType classType) const
{
    auto sprite = _fullSizeClassImages.Get(classType);
    if (!sprite)
        Engine::Log::Error("Requested class {} full size icon is not present in factory!",
                           GlobalEnums::ToString(classType));
    return sprite;
}

std::optional<Engine::Sprite>
ClassImagesLibrary::GetCroppedClassImage(GlobalEnums::PlayerClassType classType) const
{
    auto sprite = _croppedClassImages.Get(classType);
    if (!sprite)
        Engine::Log::Error("Requested class {} cropped icon is not present in factory!",
                           GlobalEnums::ToString(classType));
    return sprite;
}

} // namespace Cindervault::Libraries
