/*
 * Adds a second map, for opened chests keyed by the grade's enum name, to the image-key lookup
 * inherited from the base class.
 */
#include "game/data/libraries/ChestImageLibrary.h"

#include "engine/core/Log.h"
#include "game/data/libraries/LibrarySprites.h"

namespace Cindervault::Libraries
{

// Both maps come from the same library part, the base class reading "_cardImages" from it.
ChestImageLibrary::ChestImageLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
    : CardImagesLibrary(catalog, data, Name),
      _openedChestImages(data.Map(Name, "_openedChestImages", AssetKind::Sprite))
{
}

Engine::Task<std::optional<Engine::Sprite>>
ChestImageLibrary::GetOpenedChestImage(GlobalEnums::CardChestType chestType)
{
    const auto keys = _openedChestImages.Resolve(_catalog, GlobalEnums::ToString(chestType));
    if (keys.empty())
    {
        Engine::Log::Error("No appropriate opened chest image with type {}",
                           GlobalEnums::ToString(chestType));
        co_return std::nullopt;
    }
    co_return LoadLibrarySprite(_catalog, keys.front());
}

} // namespace Cindervault::Libraries
