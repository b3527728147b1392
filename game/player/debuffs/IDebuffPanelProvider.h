#pragma once

namespace Cindervault::GameLogic::Player
{

class IDebuffPanel;

// The window manager's GetOrCreatePanel for the debuff panel.
class IDebuffPanelProvider
{
public:
    virtual ~IDebuffPanelProvider() = default;
    // Shows the panel; null while its template is still loading, in which case the panel announces itself
    // with PanelShowSignal once it is there.
    virtual IDebuffPanel* GetOrCreateDebuffPanel() = 0;
};

} // namespace Cindervault::GameLogic::Player
