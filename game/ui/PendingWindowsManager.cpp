/*
 * Drains a queue of window requests one at a time through the UI manager. AddPendingWindow only
 * stores a request, and ProcessPendingWindows starts the loop that shows them. The loop ends when
 * the queue runs empty, so requests added later wait until ProcessPendingWindows is called again.
 */
#include "game/ui/PendingWindowsManager.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

void PendingWindowsManager::AddPendingWindow(GlobalEnums::WindowType windowType, UIWindowArgsPtr args)
{
    _pendingWindows.push_back({windowType, std::move(args)});
}

void PendingWindowsManager::ProcessPendingWindows()
{
    Engine::Forget(Process());
}

Engine::Task<void> PendingWindowsManager::Process()
{
    co_await Engine::Delay(BeforeWindowShowDelay);
    while (true)
    {
        if (_pendingWindows.empty())
        {
            _uiManager.ChangeBlockerState(false);
            // The blocker comes down only once nothing is left to show.
            co_return;
        }
        _uiManager.ChangeBlockerState(true);
        // Taken out before the await, because the queue may grow while the window is open.
        PendingWindow next = std::move(_pendingWindows.front());
        _pendingWindows.pop_front();
        co_await _uiManager.ShowWindow(next.WindowType, next.WindowArgs, false, false);
        std::function<bool()> anyActive = [this] { return _uiManager.IsAnyWindowActive(); };
        co_await Engine::WaitWhile(anyActive);
        // The pause falls between two windows only: three requests give two pauses of one second.
        if (!_pendingWindows.empty())
            co_await Engine::Delay(AfterWindowShowDelay);
    }
}

} // namespace Cindervault::UI
