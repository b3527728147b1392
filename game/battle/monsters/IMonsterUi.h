#pragma once

#include "engine/async/Task.h"
#include "game/foundation/GlobalEnums.h"
#include "game/ui/IUIWindowArgs.h"

#include <memory>

namespace Cindervault::GameLogic
{

// The windows and panels a monster card opens and closes, by type, through the window manager.
class IMonsterUi
{
public:
    virtual ~IMonsterUi() = default;
    virtual Engine::Task<void> ShowWindow(GlobalEnums::WindowType windowType,
                                          std::shared_ptr<UI::IUIWindowArgs> args) = 0;
    virtual void ShowPanel(GlobalEnums::PanelType panelType) = 0;
    virtual void HidePanel(GlobalEnums::PanelType panelType) = 0;
    virtual bool IsAnyWindowActive() const = 0;
    virtual void ChangeBlockerState(bool isShow) = 0;
};

} // namespace Cindervault::GameLogic
