#pragma once

#include "game/dungeon/ITopPanelHideButton.h"
#include "game/hud/TopPlayerPanel.h"
#include "game/ui/UIManager.h"

namespace Cindervault::Composition
{

// The top player panel's hide button, reached through the window manager once the panel exists.
class TopPanelHideButtonAdapter : public Dungeon::ITopPanelHideButton
{
public:
    explicit TopPanelHideButtonAdapter(UI::UIManager& windows) : _windows(windows) {}

    void SetPanelHideButtonVisible(bool isVisible) override
    {
        // A panel still being made sets its button hidden when it is ready; this comes after that.
        _windows.GetOrCreatePanel<UI::TopPlayerPanel>(GlobalEnums::PanelType::TopPlayerPanel,
                                                      [isVisible](UI::TopPlayerPanel& panel)
                                                      {
                                                          if (auto* buttons = panel.Buttons())
                                                              buttons->SetPanelHideButtonVisible(isVisible);
                                                      });
    }

private:
    UI::UIManager& _windows;
};

} // namespace Cindervault::Composition
