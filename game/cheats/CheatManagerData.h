#pragma once

#include "game/cheats/CheatData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Cheats
{

// The templates of the menu (assets/scene/cheats.json): the window, the popups and, per item-view class,
// the template that carries it.
class CheatManagerData
{
public:
    static constexpr const char* ResourceName = "scene/cheats";

    struct ItemData
    {
        std::string AssetReference;
        std::string CheatItemType;
    };

    CheatManagerData() = default;
    CheatManagerData(std::string window, std::vector<std::string> popups, std::vector<ItemData> items)
        : _cheatWindowReference(std::move(window)), _popupsReferences(std::move(popups)),
          _cheatItemsData(std::move(items))
    {
    }

    const std::string& CheatWindowReference() const { return _cheatWindowReference; }
    const std::vector<std::string>& PopupsReferences() const { return _popupsReferences; }
    const std::vector<ItemData>& CheatItemsData() const { return _cheatItemsData; }
    // The template of the first entry naming exactly this view class; none when no entry names it.
    std::optional<std::string> GetReference(std::string_view cheatItemType) const;

    struct Assets;
    // Both assets from one text; a damaged file is logged naming what is wrong and what could be read is
    // kept.
    static Assets Parse(std::string_view text, const std::string& source);
    static Assets Load();

private:
    std::string _cheatWindowReference;
    std::vector<std::string> _popupsReferences;
    std::vector<ItemData> _cheatItemsData;
};

struct CheatManagerData::Assets
{
    CheatManagerData ManagerData;
    CheatData Commands;
};

} // namespace Cindervault::Cheats
