/*
 * Builds the template of the map window: a function that, given a parent, creates the framed
 * window, puts the grid with its controller into a backed view, adds a row with one button and
 * hands the parts to the window component. The catalog is held as a bare pointer and the animation
 * settings as a copy, so the catalog must outlive the template.
 */
#include "game/windows/MapWindowTemplate.h"

#include "game/dungeon/MapController.h"
#include "game/dungeon/MapViewTemplate.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/MapWindow.h"

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::WindowType;

constexpr Engine::Vec2 FrameSize{1040, 1780};
// The view of the grid inside the frame, under the ribbon and over the button row.
constexpr Engine::Vec2 ViewSize{920, 1380};
// Centred in the 1780 high frame and lifted by 10, the 1380 high view leaves 190 above it and 210
// below.
constexpr Engine::Vec2 ViewPosition{0, -10};
constexpr Engine::Color ViewBackColor{0.05f, 0.04f, 0.04f, 0.85f};
constexpr Dungeon::MapRoomItemTemplate::Style Cells{150, 40};

} // namespace

Utils::ObjectTemplate MapWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                               const UiAnimationSettings& animations)
{
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed = kit.BuildFramed<MapWindow>(parent, WindowType::MapWindow, FrameSize, animations);
        Engine::GameObject& frame = *framed.Frame;
        kit.BuildTitle(kit.BuildRibbon(frame)).Object().AddComponent<LocalizedTextLabel>(TitleKey);

        Engine::GameObject& well =
            WindowKit::Place(frame, "MapWell", {0.5f, 0.5f}, {0.5f, 0.5f}, ViewSize, ViewPosition);
        kit.AddImage(well, style.Panel).SetColor(ViewBackColor);
        auto& map =
            Dungeon::MapViewTemplate::BuildGrid<Dungeon::MapController>(well, catalog, ViewSize, Cells, true);

        const auto buttons = kit.BuildButtonRow(frame, {{"BackButton", style.PrimaryButton}});
        buttons[0].Label->Object().AddComponent<LocalizedTextLabel>(BackKey);

        // BuildFramed has already put the MapWindow on the root, so it is looked up here; this
        // comes last because the parts point at objects built above.
        framed.Root->GetComponent<MapWindow>()->SetParts({&map, buttons[0].Button, &frame});
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
