#pragma once

#include "engine/assets/AssetCatalog.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Libraries
{

enum class AssetKind
{
    Sprite,
    Sound,
    Music,
    Template
};

// One map of a library: from a table's key (or an enum member's name) to catalog keys. Explicit entries
// win; otherwise the patterns are filled in, "{0}" with the key and "{n}" with 1, 2, ... for the variants
// of one asset, and only the keys the catalog holds count. Patterns keep the map in step with the art
// without a second list to maintain, while an entry can still point anywhere.
class AssetKeyMap
{
public:
    static constexpr int MaxVariants = 16;

    AssetKeyMap() = default;
    explicit AssetKeyMap(AssetKind kind) : _kind(kind) {}

    AssetKind Kind() const { return _kind; }
    void SetKind(AssetKind kind) { _kind = kind; }
    void AddEntry(std::string key, std::vector<std::string> catalogKeys);
    void AddPattern(std::string pattern) { _patterns.push_back(std::move(pattern)); }

    // The catalog keys of the key's variants, in order; empty when the map has no such entry. Explicit
    // entries are answered as written, so that a wrong one is reported by whoever loads it.
    std::vector<std::string> Resolve(const Engine::AssetCatalog& catalog, std::string_view key) const;

    const std::map<std::string, std::vector<std::string>, std::less<>>& Entries() const { return _entries; }
    const std::vector<std::string>& Patterns() const { return _patterns; }
    bool IsEmpty() const { return _entries.empty() && _patterns.empty(); }

    static bool CatalogHas(const Engine::AssetCatalog& catalog, AssetKind kind, const std::string& key);

private:
    AssetKind _kind = AssetKind::Sprite;
    std::map<std::string, std::vector<std::string>, std::less<>> _entries;
    std::vector<std::string> _patterns;
};

} // namespace Cindervault::Libraries
