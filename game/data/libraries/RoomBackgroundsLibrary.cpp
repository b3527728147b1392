/*
 * Turns a background key into a sprite in two steps: the key is resolved to catalog keys in a
 * library map, then one of them is loaded asynchronously. A key that resolves to nothing is logged
 * and gives nullopt before a load starts. Both maps are read through the catalog reference, so the
 * catalog must outlive the library and its running tasks.
 */
#include "game/data/libraries/RoomBackgroundsLibrary.h"

#include "engine/core/Log.h"
#include "game/data/libraries/LibrarySprites.h"
#include "game/foundation/RandomUtils.h"

namespace Cindervault::Libraries
{

RoomBackgroundsLibrary::RoomBackgroundsLibrary(Engine::AssetCatalog& catalog, const LibrariesData& data)
    : _catalog(catalog), _roomBackgounds(data.Map(Name, "_roomBackgounds", AssetKind::Sprite)),
      _smallBackgrounds(data.Map(Name, "_smallBackgrounds", AssetKind::Sprite))
{
}

RoomBackgroundLibraryItem RoomBackgroundsLibrary::GetBackgroundItem(std::string_view backgroundType) const
{
    return RoomBackgroundLibraryItem{_roomBackgounds.Resolve(_catalog, backgroundType)};
}

// The key is taken by value because a coroutine keeps its own copy of such a parameter, which a
// view into the caller's string would not give.
Engine::Task<std::optional<Engine::Sprite>>
RoomBackgroundsLibrary::GetBackgroundForRoomType(std::string backgroundType)
{
    const RoomBackgroundLibraryItem item = GetBackgroundItem(backgroundType);
    if (item.References.empty())
    {
        Engine::Log::Error("No appropriate back with type " + backgroundType);
        co_return std::nullopt;
    }
    const size_t index = item.References.size() > 1 ? static_cast<size_t>(Utils::RandomUtils::RandomInt(
                                                          0, static_cast<int>(item.References.size()), true))
                                                    : 0;
    // A room background is the largest picture the game shows: decoded off the main thread.
    auto load = LoadLibrarySpriteAsync(_catalog, item.References[index]);
    co_return co_await load;
}

// Unlike the room backgrounds, no variant is drawn here: the first resolved key is used.
Engine::Task<std::optional<Engine::Sprite>> RoomBackgroundsLibrary::GetSmallBackground(std::string key)
{
    const auto keys = _smallBackgrounds.Resolve(_catalog, key);
    if (keys.empty())
    {
        Engine::Log::Error("No appropriate back with key " + key);
        co_return std::nullopt;
    }
    auto load = LoadLibrarySpriteAsync(_catalog, keys.front());
    co_return co_await load;
}

} // namespace Cindervault::Libraries
