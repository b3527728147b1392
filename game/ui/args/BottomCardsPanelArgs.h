#pragma once

#include "game/foundation/GlobalEnums.h"
#include "game/ui/IUIWindowArgs.h"

#include <optional>
#include <utility>
#include <vector>

namespace Cindervault::UI
{

// Which inventory tabs the bottom panel shows (the first is selected) and whether it offers its hide button.
// Without a list it shows the backpack and the pouch.
struct BottomCardsPanelArgs : IUIWindowArgs
{
    explicit BottomCardsPanelArgs(std::optional<std::vector<GlobalEnums::DropZoneType>> tabsToShow = {},
                                  bool isCloseEnabled = false)
        : TabsToShow(tabsToShow ? std::move(*tabsToShow) : DefaultTabsToShow()),
          IsCloseEnabled(isCloseEnabled)
    {
    }

    static std::vector<GlobalEnums::DropZoneType> DefaultTabsToShow()
    {
        return {GlobalEnums::DropZoneType::Backpack, GlobalEnums::DropZoneType::Pouch};
    }

    std::vector<GlobalEnums::DropZoneType> TabsToShow;
    bool IsCloseEnabled = false;
};

} // namespace Cindervault::UI
