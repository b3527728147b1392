#pragma once

#include "engine/async/Task.h"
#include "game/data/libraries/LibrariesData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Libraries
{

// The variants of one room background, as catalog keys.
struct RoomBackgroundLibraryItem
{
    std::vector<std::string> References;
};

// Room backgrounds by a room's room_back_key (one variant at random), and the small pictures of altar
// and campfire rooms by small_image.
class RoomBackgroundsLibrary
{
public:
    static constexpr std::string_view Name = "RoomBackgroundsLibrary";

    RoomBackgroundsLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data);

    Engine::Task<std::optional<Engine::Sprite>> GetBackgroundForRoomType(std::string backgroundType);
    Engine::Task<std::optional<Engine::Sprite>> GetSmallBackground(std::string key);

    // Empty References when the key has no background.
    RoomBackgroundLibraryItem GetBackgroundItem(std::string_view backgroundType) const;
    const AssetKeyMap& RoomBackgrounds() const { return _roomBackgounds; }
    const AssetKeyMap& SmallBackgrounds() const { return _smallBackgrounds; }

private:
    Engine::AssetCatalog& _catalog;
    AssetKeyMap _roomBackgounds;
    AssetKeyMap _smallBackgrounds;
};

} // namespace Cindervault::Libraries
