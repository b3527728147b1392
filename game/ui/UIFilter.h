/*
 * Holds the set of window and panel types that are exempt from being shown or hidden. It only
 * answers questions; the caller has to ask Contains before it acts.
 */
#pragma once

#include "game/foundation/GlobalEnums.h"

#include <span>
#include <vector>

namespace Cindervault::UI
{

// Types the manager's show and hide operations leave alone while a tutorial needs them unchanged.
class UIFilter
{
public:
    bool Contains(GlobalEnums::WindowType type) const;
    bool Contains(GlobalEnums::PanelType type) const;

    void AddWindowFilter(GlobalEnums::WindowType type);
    // The span is read during the call and not kept, so a temporary array will do.
    void AddWindowFilter(std::span<const GlobalEnums::WindowType> types);
    void AddPanelFilter(GlobalEnums::PanelType type);
    void AddPanelFilter(std::span<const GlobalEnums::PanelType> types);
    void RemoveWindowFilter(GlobalEnums::WindowType type);
    void RemovePanelFilter(GlobalEnums::PanelType type);
    // Leaves the panel list as it is.
    void RemoveAllWindowFilters() { _windowsToFilter.clear(); }
    void RemoveAllPanelFilters() { _panelsToFilter.clear(); }

private:
    std::vector<GlobalEnums::WindowType> _windowsToFilter;
    std::vector<GlobalEnums::PanelType> _panelsToFilter;
};

} // namespace Cindervault::UI
