#pragma once

#include "engine/ui/UiEvent.h"
#include "game/foundation/GlobalEnums.h"

#include <memory>

namespace Cindervault::GameLogic
{

class DropZoneController;
class IBottomCardsPanelTabButton;

// What the hand's scroll and tab-switch zones use of the bottom cards panel's tabs. The panel (in the HUD)
// implements it; the zones only hold it while the panel lives.
class IBottomCardsPanelTabController
{
public:
    virtual ~IBottomCardsPanelTabController() = default;

    // Raised after every change of the selected tab.
    virtual Engine::UiEvent<>& TabChanged() = 0;
    // The open tab's container zone; null while no tab is open.
    virtual DropZoneController* CurrentTabZoneController() const = 0;
    // Whether one of the panel's tabs shows the zone of that type.
    virtual bool IsBottomPanelZone(GlobalEnums::DropZoneType zoneType) const = 0;
    virtual void SelectTab(const IBottomCardsPanelTabButton& tabButton) = 0;
    // Refreshes the header of that container's tab (its card count); other types do nothing.
    virtual void UpdateTab(GlobalEnums::DropZoneType zoneType) = 0;
    // Expires when the tabs go (the panel component's lifetime token), so a zone outliving them lets go.
    virtual std::weak_ptr<const void> TabsLifetime() const = 0;
};

} // namespace Cindervault::GameLogic
