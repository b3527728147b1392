/*
 * Builds the scrolling view that a MapController draws its cells into, and the framed mini-map
 * around one such view. BuildViewport makes the clipped area, and Attach adds the scroll, the grid
 * and its sizing, then gives them to the controller with the cell factory. No cells are created
 * here: the controller has the factory to make them with. BuildMiniMap lays out frame, dark well,
 * grid and badge, then makes the whole root a button.
 */
#include "game/dungeon/MapViewTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/dungeon/MiniMapController.h"
#include "game/ui/kit/WindowKit.h"

namespace Cindervault::Dungeon
{

namespace
{

constexpr Engine::Color MiniMapBackColor{0.07f, 0.06f, 0.06f, 0.92f};
constexpr float MiniMapBorder = 14;
constexpr float BadgeSize = 84;

} // namespace

Engine::GameObject& MapViewTemplate::BuildViewport(Engine::GameObject& parent, Engine::Vec2 viewport)
{
    Engine::GameObject& view =
        UI::WindowKit::Place(parent, "MapView", {0.5f, 0.5f}, {0.5f, 0.5f}, viewport, {0, 0});
    // Cuts off the cells that scroll past the edges of the view.
    view.AddComponent<Engine::RectMask>();
    return view;
}

// The size has to be the view's own, because the padding that lets edge rooms reach the middle is
// worked out from it.
void MapViewTemplate::Attach(MapController& controller, Engine::GameObject& view,
                             Engine::AssetCatalog* catalog, Engine::Vec2 size,
                             MapRoomItemTemplate::Style cells, bool draggable)
{
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    // The mini-map follows the walk only; the window's map is dragged about.
    scroll.SetHorizontal(draggable);
    scroll.SetVertical(draggable);
    scroll.SetMovement(Engine::ScrollRect::MovementType::Elastic);

    Engine::GameObject& content = view.CreateChild("Grid");
    content.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content.Transform().SetPivot({0.5f, 0.5f});
    auto& grid = content.AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize({cells.CellSize, cells.CellSize});
    grid.SetSpacing({cells.Spacing, cells.Spacing});
    // Cells fill from the bottom left, so a higher row stands higher on screen, in line with
    // Forward adding 1 to Y.
    grid.SetStartCorner(Engine::GridLayoutGroup::Corner::LowerLeft);
    // Half a view around the cells: the rooms at the edges can come to the middle as well.
    const float padX = (size.X - cells.CellSize) * 0.5f, padY = (size.Y - cells.CellSize) * 0.5f;
    // In a view 600 wide with cells of 150 the padding is 225, so the centre of an edge cell lies
    // 225 + 75 = 300 from the content's border, exactly half the view.
    grid.SetPadding({padX, padX, padY, padY});
    // The content takes its size from the grid's cells, gaps and padding, so the scroll range
    // follows the level's size.
    auto& fitter = content.AddComponent<Engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content.Transform());
    if (draggable)
    {
        // Something to take the drag wherever the finger lands, cells or gaps.
        auto& catcher = view.AddComponent<Engine::Image>();
        // Fully transparent, yet still a raycast target, so it catches drags without being seen.
        catcher.SetColor(Engine::Color::Clear());
        catcher.SetRaycastTarget(true);
    }

    controller.SetParts({&scroll, &grid, MapRoomItemTemplate::Build(catalog, cells)});
}

MapViewTemplate::MiniMap MapViewTemplate::BuildMiniMap(Engine::GameObject& parent,
                                                       Engine::AssetCatalog* catalog, Engine::Vec2 size)
{
    const UI::WindowKit kit(catalog);
    Engine::GameObject& root =
        UI::WindowKit::Place(parent, "MiniMap", {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    Engine::Image& back = kit.AddImage(root, kit.Style().Frame, true);
    Engine::GameObject& well = root.CreateChild("Back");
    well.Transform().Stretch();
    well.Transform().SetOffsetMin({MiniMapBorder, MiniMapBorder});
    well.Transform().SetOffsetMax({-MiniMapBorder, -MiniMapBorder});
    kit.AddImage(well, "ui_white", Engine::Color::White()).SetColor(MiniMapBackColor);
    // The same border is taken off both sides, so this matches the well: a mini-map 300 wide
    // leaves 272. The grid's padding relies on this inner size.
    const Engine::Vec2 inner{size.X - 2 * MiniMapBorder, size.Y - 2 * MiniMapBorder};
    auto& controller = BuildGrid<MiniMapController>(root, catalog, inner, MiniMapCells, false);

    // The badge hangs over the corner: its centre lies 25.2 inside on each axis and half its size
    // is 42, so 16.8 sticks out.
    Engine::GameObject& badge =
        UI::WindowKit::Place(root, "MapBadge", {1, 1}, {0.5f, 0.5f}, {BadgeSize, BadgeSize},
                             {-BadgeSize * 0.3f, -BadgeSize * 0.3f});
    kit.AddImage(badge, "icon_ui_map", kit.Style().GoldColor).SetPreserveAspect(true);

    auto& button = root.AddComponent<Engine::Button>();
    // The frame image is the button's graphic, so the button's state shows on the frame.
    button.SetTargetGraphic(&back);
    controller.SetMapButton(&button);
    // Both pointers refer to components owned by the objects under parent, and are valid only as
    // long as those live.
    return {&controller, &button};
}

} // namespace Cindervault::Dungeon
