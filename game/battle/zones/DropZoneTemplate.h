#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/GameObject.h"
#include "game/battle/zones/DropZoneController.h"
#include "game/battle/zones/DropZoneHandScroller.h"
#include "game/battle/zones/DropZoneHandTabSelector.h"
#include "game/battle/zones/DropZoneVisual.h"

#include <string>
#include <utility>

namespace Cindervault::GameLogic
{

// How a holder of zones (a panel, a window, a test) places one zone: its rectangle in the parent (top-left
// corner and size), the row its cards stand in, and whether it lights up while a card is dragged.
struct DropZoneLayout
{
    std::string Name = "DropZone";
    Engine::RectF Rect;
    // Cards are laid out in one horizontal row with this gap between them as they show (at the zone's card
    // scale); a negative value leaves them where placed.
    float RowSpacing = 16;
    bool WithVisual = true;
    Engine::Color GlowColor{1.0f, 0.72f, 0.30f, 0.45f};
    // The hit area's own tint; clear for zones laid over other art (a tab header).
    Engine::Color AreaColor{0.05f, 0.04f, 0.03f, 0.35f};
};

// The one way zones are built: the zone object with a hit area, its card root and its visual, for any zone
// kind TZone (constructed from the settings and the extra arguments).
class DropZoneTemplate
{
public:
    template <typename TZone = DropZoneController, typename... Args>
    static TZone& Build(Engine::GameObject& parent, const DropZoneLayout& layout,
                        DropZoneController::Settings settings, Args&&... args)
    {
        Engine::GameObject& object = BuildFrame(parent, layout);
        settings.DropZoneRoot = &BuildRoot(object, layout, settings.CardScale.X);
        settings.Visual = layout.WithVisual ? &BuildVisual(object, layout) : nullptr;
        return object.AddComponent<TZone>(std::move(settings), std::forward<Args>(args)...);
    }

    // The scroll area at one end of the bottom panel's row: a shaded strip with its hint, hidden until a
    // drag needs it. The area's fade group and hint text are made here; the panel gives the rest of the
    // parts.
    static DropZoneHandScroller& BuildHandScroller(Engine::GameObject& parent, const DropZoneLayout& layout,
                                                   DropZoneController::Settings settings,
                                                   DropZoneHandScroller::Parts parts);
    // The tab-switch zone over a tab header: clear, with the header's glow and its hint text, shown for the
    // card kinds the tab's container takes.
    static DropZoneHandTabSelector&
    BuildHandTabSelector(Engine::GameObject& parent, const DropZoneLayout& layout,
                         DropZoneController::Settings settings, DropZoneHandTabSelector::Parts parts,
                         const std::vector<GlobalEnums::CardType>& hintedKinds);

private:
    static Engine::GameObject& BuildFrame(Engine::GameObject& parent, const DropZoneLayout& layout);
    static Engine::GameObject& BuildRoot(Engine::GameObject& zone, const DropZoneLayout& layout,
                                         float cardScale);
    static DropZoneVisual& BuildVisual(Engine::GameObject& zone, const DropZoneLayout& layout);
};

} // namespace Cindervault::GameLogic
