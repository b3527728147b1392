#include "game/hud/TopResourcesPanel.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Cindervault::UI
{

Engine::Task<void> TopResourcesPanel::Show(UIWindowArgsPtr args)
{
    // The counters may have grown while the panel was away; lay them out before anything is drawn.
    Engine::LayoutRebuilder::ForceRebuildImmediate(Object().Transform());
    co_await ShowBase(std::move(args));
}

} // namespace Cindervault::UI
