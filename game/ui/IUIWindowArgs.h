#pragma once

#include <memory>

namespace Cindervault::UI
{

// Marker of every window's and panel's argument record. Records travel as shared pointers because an
// element keeps the record of its last show (a panel put away around a window is shown again with it).
class IUIWindowArgs
{
public:
    virtual ~IUIWindowArgs() = default;

protected:
    IUIWindowArgs() = default;
    IUIWindowArgs(const IUIWindowArgs&) = default;
    IUIWindowArgs& operator=(const IUIWindowArgs&) = default;
};

using UIWindowArgsPtr = std::shared_ptr<IUIWindowArgs>;

} // namespace Cindervault::UI
