#pragma once

#include "game/data/libraries/CardImagesLibrary.h"
#include "game/foundation/GlobalEnums.h"

namespace Cindervault::Libraries
{

// Closed-chest pictures by image_key, and the opened chest of each grade.
class ChestImageLibrary : public CardImagesLibrary
{
public:
    static constexpr std::string_view Name = "ChestImageLibrary";

    ChestImageLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data);

    Engine::Task<std::optional<Engine::Sprite>> GetOpenedChestImage(GlobalEnums::CardChestType chestType);

    const AssetKeyMap& OpenedChestImages() const { return _openedChestImages; }

private:
    AssetKeyMap _openedChestImages;
};

} // namespace Cindervault::Libraries
