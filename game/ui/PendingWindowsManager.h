#pragma once

#include "engine/async/Task.h"
#include "game/foundation/GlobalEnums.h"
#include "game/ui/IUIWindowArgs.h"

#include <deque>

namespace Cindervault::UI
{

class UIManager;

// Shows queued window requests one after another, each once the previous one has closed.
class PendingWindowsManager
{
public:
    static constexpr double BeforeWindowShowDelay = 0;
    static constexpr double AfterWindowShowDelay = 1;

    struct PendingWindow
    {
        GlobalEnums::WindowType WindowType;
        UIWindowArgsPtr WindowArgs;
    };

    explicit PendingWindowsManager(UIManager& uiManager) : _uiManager(uiManager) {}

    void AddPendingWindow(GlobalEnums::WindowType windowType, UIWindowArgsPtr args);
    // Fire and forget.
    void ProcessPendingWindows();
    size_t PendingCount() const { return _pendingWindows.size(); }

private:
    Engine::Task<void> Process();

    UIManager& _uiManager;
    std::deque<PendingWindow> _pendingWindows;
};

} // namespace Cindervault::UI
