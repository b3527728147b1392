/*
 * Declares the panel that groups progress bars, resource bars and buttons and drives them from its
 * own Initialize and Show. Initialize and Show leave the resource bars alone; the panel only hands
 * them out.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "game/hud/TopPlayerButtons.h"
#include "game/hud/TopPlayerProgressBars.h"
#include "game/hud/TopPlayerResourceBars.h"
#include "game/ui/UIPanel.h"

namespace Cindervault::UI
{

// The hero's status strip at the top of the screen; it is refreshed at every show.
class TopPlayerPanel : public UIPanel
{
public:
    void SetParts(TopPlayerProgressBars& progressBars, TopPlayerResourceBars& resourceBars,
                  TopPlayerButtons& buttons);

    Engine::Task<void> Initialize() override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    TopPlayerButtons* Buttons() const { return _buttons.Get(); }
    TopPlayerProgressBars* ProgressBars() const { return _progressBars.Get(); }
    TopPlayerResourceBars* ResourceBars() const { return _resourceBars.Get(); }

private:
    // Refs rather than owned objects: SetParts takes references to existing components, and the
    // getters give null if one is not set.
    Engine::Ref<TopPlayerProgressBars> _progressBars;
    Engine::Ref<TopPlayerResourceBars> _resourceBars;
    Engine::Ref<TopPlayerButtons> _buttons;
};

} // namespace Cindervault::UI
