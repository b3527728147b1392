/*
 * Parses the libraries document into key maps stored by library name and map name, and hands out
 * copies of them. LoadFile reads the text and passes it to LoadText, which checks the structure
 * level by level and skips a damaged level while going on with its neighbours. Messages go through
 * Fail, which logs and records them. Maps are stored without an asset kind, since the document
 * names none; Map sets the kind on the copy it returns. Loading must come before the libraries are
 * built, because they take copies of their maps on construction.
 */
#include "game/data/libraries/LibrariesData.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Cindervault::Libraries
{
namespace
{
using nlohmann::json;

// A single text counts as a list of one, so "a" and ["a"] read the same. An empty array is
// refused.
bool ReadKeyList(const json& value, std::vector<std::string>& out)
{
    if (value.is_string())
    {
        out.push_back(value.get<std::string>());
        return true;
    }
    if (!value.is_array() || value.empty())
        return false;
    for (const auto& item : value)
    {
        if (!item.is_string())
            return false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

} // namespace

void LibrariesData::Fail(std::string message)
{
    Engine::Log::Error(message);
    _problems.push_back(std::move(message));
}

bool LibrariesData::LoadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        Fail("Asset libraries file " + file.string() + " cannot be read");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), file.filename().string());
}

bool LibrariesData::LoadText(std::string_view text, const std::string& sourceName)
{
    // With exceptions turned off, malformed text gives a discarded value, which the check below
    // handles together with a wrong structure.
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains(SectionName) ||
        !document[std::string(SectionName)].is_object())
    {
        Fail("Asset libraries " + sourceName + ": no \"libraries\" object; every library stays empty");
        return false;
    }
    for (const auto& [library, maps] : document[std::string(SectionName)].items())
    {
        if (!maps.is_object())
        {
            Fail("Asset libraries " + sourceName + ": " + library + " is not an object; skipped");
            continue;
        }
        for (const auto& [mapName, value] : maps.items())
        {
            const std::string where = "Asset libraries " + sourceName + ": " + library + "." + mapName;
            if (!value.is_object())
            {
                Fail(where + " is not an object; skipped");
                continue;
            }
            AssetKeyMap map;
            if (value.contains("patterns"))
            {
                std::vector<std::string> patterns;
                if (!ReadKeyList(value["patterns"], patterns))
                    Fail(where + ": \"patterns\" is not a list of texts; ignored");
                for (auto& pattern : patterns)
                    map.AddPattern(std::move(pattern));
            }
            if (value.contains("entries"))
            {
                if (!value["entries"].is_object())
                    Fail(where + ": \"entries\" is not an object; ignored");
                else
                    for (const auto& [key, keys] : value["entries"].items())
                    {
                        std::vector<std::string> catalogKeys;
                        if (ReadKeyList(keys, catalogKeys))
                            map.AddEntry(key, std::move(catalogKeys));
                        else
                            Fail(where + ": entry \"" + key +
                                 "\" is neither a catalog key nor a list of them; skipped");
                    }
            }
            // A map loaded again under the same names replaces the earlier one whole; the entries
            // are not merged.
            _maps[library].insert_or_assign(mapName, std::move(map));
        }
    }
    // True even if parts were skipped; Problems() tells about those.
    return true;
}

AssetKeyMap LibrariesData::Map(std::string_view library, std::string_view map, AssetKind kind) const
{
    AssetKeyMap result(kind);
    if (auto lib = _maps.find(library); lib != _maps.end())
        if (auto found = lib->second.find(map); found != lib->second.end())
        {
            result = found->second;
            // The assignment replaced the whole result, so the kind must be set again.
            result.SetKind(kind);
        }
    return result;
}

bool LibrariesData::HasMap(std::string_view library, std::string_view map) const
{
    // Tells a missing map from an empty one, which look the same in the result of Map.
    auto lib = _maps.find(library);
    return lib != _maps.end() && lib->second.find(map) != lib->second.end();
}

} // namespace Cindervault::Libraries
