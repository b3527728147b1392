/*
 * Refreshes the bars and button dots before the panel is shown, and hides the panel's hide button
 * at setup. Each child is optional: one that is absent is skipped.
 */
#include "game/hud/TopPlayerPanel.h"

namespace Cindervault::UI
{

void TopPlayerPanel::SetParts(TopPlayerProgressBars& progressBars, TopPlayerResourceBars& resourceBars,
                              TopPlayerButtons& buttons)
{
    _progressBars = &progressBars;
    _resourceBars = &resourceBars;
    _buttons = &buttons;
}

Engine::Task<void> TopPlayerPanel::Initialize()
{
    if (auto* bars = _progressBars.Get())
        bars->UpdateProgressBarPanel();
    if (auto* buttons = _buttons.Get())
        buttons->SetPanelHideButtonVisible(false);
    co_return;
}

Engine::Task<void> TopPlayerPanel::Show(UIWindowArgsPtr args)
{
    if (auto* bars = _progressBars.Get())
        bars->UpdateProgressBarPanel();
    if (auto* buttons = _buttons.Get())
        buttons->OnPanelShow();
    // Awaited last, so the panel appears with current values rather than those of its previous
    // show.
    co_await ShowBase(std::move(args));
}

} // namespace Cindervault::UI
