/*
 * Resolves a key to catalog keys: a stored entry ends the search, even with an empty list, and
 * otherwise the patterns are tried in the order they were added.
 */
#include "game/data/libraries/AssetKeyMap.h"

namespace Cindervault::Libraries
{
namespace
{

std::string ReplaceAll(std::string text, std::string_view token, std::string_view value)
{
    // The search resumes after the inserted value, so a value that itself contains the token is
    // not expanded again and the loop ends.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

} // namespace

void AssetKeyMap::AddEntry(std::string key, std::vector<std::string> catalogKeys)
{
    // A later entry for the same key replaces the earlier one.
    _entries.insert_or_assign(std::move(key), std::move(catalogKeys));
}

bool AssetKeyMap::CatalogHas(const Engine::AssetCatalog& catalog, AssetKind kind, const std::string& key)
{
    switch (kind)
    {
    case AssetKind::Sprite:
        return catalog.HasSprite(key);
    case AssetKind::Sound:
        return catalog.HasSound(key);
    case AssetKind::Music:
        return catalog.HasMusic(key);
    case AssetKind::Template:
        return catalog.HasTemplate(key);
    }
    return false;
}

std::vector<std::string> AssetKeyMap::Resolve(const Engine::AssetCatalog& catalog, std::string_view key) const
{
    if (auto entry = _entries.find(key); entry != _entries.end())
        return entry->second;
    std::vector<std::string> result;
    // An empty key would turn "card_{0}" into "card_", which may well exist and must not answer for it.
    if (key.empty())
        return result;
    for (const auto& pattern : _patterns)
    {
        const std::string filled = ReplaceAll(pattern, "{0}", key);
        if (filled.find("{n}") == std::string::npos)
        {
            if (CatalogHas(catalog, _kind, filled))
                result.push_back(filled);
            continue;
        }
        // Gaps do not stop the search: for "card_{0}_{n}" and "wolf", a catalog with card_wolf_1
        // and card_wolf_3 yields both. Numbers above MaxVariants are not tried.
        for (int n = 1; n <= MaxVariants; ++n)
        {
            std::string variant = ReplaceAll(filled, "{n}", std::to_string(n));
            if (CatalogHas(catalog, _kind, variant))
                result.push_back(std::move(variant));
        }
    }
    return result;
}

} // namespace Cindervault::Libraries
