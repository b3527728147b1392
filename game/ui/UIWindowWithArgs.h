#pragma once

#include "game/ui/UIWindow.h"

#include <memory>

namespace Cindervault::UI
{

// Says that a window was shown with a record it cannot read, in the one shape every window uses:
// "[AltarWindow] Wrong args! <the record's type, or null>".
void LogWrongArgs(const UIWindow& window, const IUIWindowArgs* args);

// Base of the windows that take an argument record. Its show checks the record's type, and the window's own
// show receives the record already typed; a wrong record is logged and leaves the window hidden.
template <typename TArgs> class UIWindowWithArgs : public UIWindow
{
public:
    Engine::Task<void> Show(UIWindowArgsPtr args) final
    {
        std::shared_ptr<const TArgs> typed = std::dynamic_pointer_cast<const TArgs>(args);
        if (!typed)
        {
            ReportWrongArgs(args.get());
            co_return;
        }
        _args = typed;
        _showArgs = std::move(args);
        co_await ShowWith(*typed);
    }

    // The record of the last accepted show; null before the first.
    const std::shared_ptr<const TArgs>& CurrentArgs() const { return _args; }

protected:
    // Fills the view from the record and then awaits ShowBase(); returning without it keeps the window
    // hidden.
    virtual Engine::Task<void> ShowWith(const TArgs& args) = 0;
    Engine::Task<void> ShowBase() { return UIWindow::Show(_showArgs); }
    // A window whose refusal reads differently, or is silent, says so here.
    virtual void ReportWrongArgs(const IUIWindowArgs* args) const { LogWrongArgs(*this, args); }

private:
    std::shared_ptr<const TArgs> _args;
    UIWindowArgsPtr _showArgs;
};

} // namespace Cindervault::UI
