/*
 * Keeps two separate lists, one of window types and one of panel types, that can be queried and
 * edited. Adding goes through AddOnce, so a list holds a type at most once. Adds are not counted:
 * two adds of a type are undone by a single remove.
 */
#include "game/ui/UIFilter.h"

#include <algorithm>

namespace Cindervault::UI
{

namespace
{
// A linear search is enough for short lists and needs only == on the type.
template <typename T> void AddOnce(std::vector<T>& list, T value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}
} // namespace

bool UIFilter::Contains(GlobalEnums::WindowType type) const
{
    return std::find(_windowsToFilter.begin(), _windowsToFilter.end(), type) != _windowsToFilter.end();
}

bool UIFilter::Contains(GlobalEnums::PanelType type) const
{
    return std::find(_panelsToFilter.begin(), _panelsToFilter.end(), type) != _panelsToFilter.end();
}

void UIFilter::AddWindowFilter(GlobalEnums::WindowType type)
{
    AddOnce(_windowsToFilter, type);
}

void UIFilter::AddWindowFilter(std::span<const GlobalEnums::WindowType> types)
{
    // Repeats inside the span are dropped as well, since each value is checked against the list as
    // it grows.
    for (auto type : types)
        AddOnce(_windowsToFilter, type);
}

void UIFilter::AddPanelFilter(GlobalEnums::PanelType type)
{
    AddOnce(_panelsToFilter, type);
}

void UIFilter::AddPanelFilter(std::span<const GlobalEnums::PanelType> types)
{
    for (auto type : types)
        AddOnce(_panelsToFilter, type);
}

void UIFilter::RemoveWindowFilter(GlobalEnums::WindowType type)
{
    // Does nothing when the type is not in the list.
    std::erase(_windowsToFilter, type);
}

void UIFilter::RemovePanelFilter(GlobalEnums::PanelType type)
{
    std::erase(_panelsToFilter, type);
}

} // namespace Cindervault::UI
