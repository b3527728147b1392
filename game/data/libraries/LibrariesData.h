#pragma once

#include "game/data/libraries/AssetKeyMap.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Libraries
{

// The contents of every asset library, read from the "libraries" section of a catalog document
// (assets/scene/libraries.json). Damaged parts are logged, listed in Problems() and left out, so a
// library with a broken map answers "missing" for its keys instead of stopping the game.
class LibrariesData
{
public:
    static constexpr std::string_view SectionName = "libraries";
    static constexpr std::string_view DefaultFile = "scene/libraries.json";

    // False (and logged) when the text is no JSON object with a "libraries" object.
    bool LoadText(std::string_view text, const std::string& sourceName);
    bool LoadFile(const std::filesystem::path& file);

    // A copy of the map set up for assets of that kind; an empty map when the data has none.
    AssetKeyMap Map(std::string_view library, std::string_view map, AssetKind kind) const;
    bool HasMap(std::string_view library, std::string_view map) const;

    const std::vector<std::string>& Problems() const { return _problems; }

private:
    void Fail(std::string message);

    std::map<std::string, std::map<std::string, AssetKeyMap, std::less<>>, std::less<>> _maps;
    std::vector<std::string> _problems;
};

} // namespace Cindervault::Libraries
