/*
 * Reads the cheat menu's JSON resource into two assets: the template names of the menu and the
 * names of its commands. Load fetches the text and hands it to Parse, which reads each key
 * separately, so a fault in one leaves the others usable. Faults are logged under the source name,
 * and in the worst case the caller gets empty assets. GetReference then answers lookups from the
 * parsed items.
 */
#include "game/cheats/CheatManagerData.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Cindervault::Cheats
{

namespace
{

using Json = nlohmann::json;

// An absent key gives an empty list without a log line, while a key holding something other than a
// list is logged. Bad entries are dropped one by one: ["A", "", 3] yields just "A" and two log
// lines.
std::vector<std::string> ReadNames(const Json& root, const char* key, const std::string& source)
{
    std::vector<std::string> names;
    auto it = root.find(key);
    if (it == root.end())
        return names;
    if (!it->is_array())
    {
        Engine::Log::Error("[Cheats] {}: \"{}\" must be a list of names", source, key);
        return names;
    }
    for (const auto& entry : *it)
    {
        if (entry.is_string() && !entry.get<std::string>().empty())
            names.push_back(entry.get<std::string>());
        else
            Engine::Log::Error("[Cheats] {}: an entry of \"{}\" is not a name; left out", source, key);
    }
    return names;
}

} // namespace

// Returns a copy of the name, so the result stays valid after this object is gone.
std::optional<std::string> CheatManagerData::GetReference(std::string_view cheatItemType) const
{
    for (const auto& item : _cheatItemsData)
        if (item.CheatItemType == cheatItemType)
            return item.AssetReference;
    return std::nullopt;
}

CheatManagerData::Assets CheatManagerData::Parse(std::string_view text, const std::string& source)
{
    // With exceptions switched off, malformed text gives a discarded value. That is not an object
    // either, so the one check below covers syntax errors as well as a top-level list.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object())
    {
        Engine::Log::Error("[Cheats] {} is not a JSON object; the menu stays empty", source);
        return {};
    }
    std::string window;
    if (auto it = root.find("window"); it != root.end() && it->is_string())
        window = it->get<std::string>();
    else
        Engine::Log::Error("[Cheats] {}: \"window\" must name the window template", source);
    std::vector<ItemData> items;
    if (auto it = root.find("items"); it != root.end() && it->is_array())
    {
        for (const auto& entry : *it)
        {
            // For an entry that is no object both iterators are end(); the condition below tests
            // them before it looks at the values, so end() is not dereferenced.
            auto templ = entry.is_object() ? entry.find("template") : entry.end();
            auto cls = entry.is_object() ? entry.find("class") : entry.end();
            if (entry.is_object() && templ != entry.end() && cls != entry.end() && templ->is_string() &&
                cls->is_string())
                items.push_back({templ->get<std::string>(), cls->get<std::string>()});
            else
                Engine::Log::Error("[Cheats] {}: an item entry needs \"template\" and \"class\"; left out",
                                   source);
        }
    }
    return {CheatManagerData(std::move(window), ReadNames(root, "popups", source), std::move(items)),
            CheatData(ReadNames(root, "commands", source))};
}

CheatManagerData::Assets CheatManagerData::Load()
{
    const std::string name(ResourceName);
    const auto text = Engine::TextResources::TryLoad(name);
    if (!text)
    {
        Engine::Log::Error("[Cheats] {}.json is missing; the menu stays empty", name);
        return {};
    }
    return Parse(*text, name + ".json");
}

} // namespace Cindervault::Cheats
