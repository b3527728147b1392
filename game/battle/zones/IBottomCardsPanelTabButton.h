#pragma once

#include "game/foundation/GlobalEnums.h"

namespace Cindervault::GameLogic
{

// A tab header of the bottom cards panel, as the tab-switch zone on it knows it: the panel selects the tab
// by its header.
class IBottomCardsPanelTabButton
{
public:
    virtual ~IBottomCardsPanelTabButton() = default;
    // The container whose tab this header opens.
    virtual GlobalEnums::DropZoneType TabDropZoneType() const = 0;
};

} // namespace Cindervault::GameLogic
