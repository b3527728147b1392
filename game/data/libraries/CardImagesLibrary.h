#pragma once

#include "engine/async/Task.h"
#include "game/data/libraries/LibrariesData.h"

#include <optional>
#include <string>
#include <string_view>

namespace Cindervault::Libraries
{

// Card pictures of one card kind by the card's image_key; each kind has its own library.
class CardImagesLibrary
{
public:
    virtual ~CardImagesLibrary() = default;

    // Absent (and logged) for a key the map lacks; throws AssetLoadError when the picture cannot load.
    Engine::Task<std::optional<Engine::Sprite>> GetCardImageById(std::string key);

    const AssetKeyMap& CardImages() const { return _cardImages; }
    std::string_view LibraryName() const { return _libraryName; }

protected:
    CardImagesLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data, std::string_view libraryName);

    Engine::AssetCatalog& _catalog;

private:
    std::string _libraryName;
    AssetKeyMap _cardImages;
};

} // namespace Cindervault::Libraries
