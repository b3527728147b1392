#pragma once

#include "engine/scene/Ref.h"
#include "game/hud/TopPlayerResourceBars.h"
#include "game/ui/UIPanel.h"

namespace Cindervault::UI
{

// The gold and crystal counters alone, shown while the player window is open.
class TopResourcesPanel : public UIPanel
{
public:
    void SetParts(TopPlayerResourceBars& resourceBars) { _resourceBars = &resourceBars; }
    Engine::Task<void> Show(UIWindowArgsPtr args) override;
    TopPlayerResourceBars* ResourceBars() const { return _resourceBars.Get(); }

private:
    Engine::Ref<TopPlayerResourceBars> _resourceBars;
};

} // namespace Cindervault::UI
