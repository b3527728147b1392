#pragma once

namespace Cindervault::Dungeon
{

// The hide button of the HUD's top player panel, which the panel-open buttons show when they open the panel
// beside the room's arrows. The HUD sits above the dungeon; the composition root binds it.
class ITopPanelHideButton
{
public:
    virtual ~ITopPanelHideButton() = default;
    virtual void SetPanelHideButtonVisible(bool isVisible) = 0;
};

} // namespace Cindervault::Dungeon
