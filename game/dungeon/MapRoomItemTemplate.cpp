/*
 * Makes a factory that builds one map cell under a given parent and connects its objects to a
 * MapRoomItem. One table of eight screen steps drives both the passages and the arrows, so the two
 * maps in the parts share the same directions as keys. Passages, icons and arrows start inactive,
 * and the MapRoomItem switches them on later. All lengths derive from the cell size and spacing in
 * the style, so a cell scales as a whole.
 */
#include "game/dungeon/MapRoomItemTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/dungeon/MapRoomItem.h"
#include "game/ui/kit/WindowKit.h"

#include <cmath>
#include <numbers>

namespace Cindervault::Dungeon
{

namespace
{

using GlobalEnums::DirectionType;

constexpr Engine::Color PassageColor{0.47f, 0.42f, 0.36f, 1};
constexpr Engine::Color ArrowColor{0.30f, 0.16f, 0.06f, 1};
// Shares of the cell size: a cell of 150 gets icons of 84, and arrows and passages 36 across.
constexpr float IconShare = 0.56f;
constexpr float ArrowShare = 0.24f;
constexpr float PassageThickness = 0.24f;

// Each planar direction as a step on screen (y grows down, forward is up).
struct ScreenStep
{
    DirectionType Direction;
    float X, Y;
};
constexpr ScreenStep Steps[] = {
    {DirectionType::Forward, 0, -1},      {DirectionType::Back, 0, 1},
    {DirectionType::Right, 1, 0},         {DirectionType::Left, -1, 0},
    {DirectionType::ForwardRight, 1, -1}, {DirectionType::ForwardLeft, -1, -1},
    {DirectionType::BackRight, 1, 1},     {DirectionType::BackLeft, -1, 1},
};

// With y growing down, Right gives 0, Back 90 and Forward -90.
float Degrees(float x, float y)
{
    return std::atan2(y, x) * 180.0f / std::numbers::pi_v<float>;
}

// White leaves the art in its own colours until MapRoomItem tints it with the room's state. The
// icon starts hidden, as a cell shows one at most.
Engine::Image& AddIcon(const UI::WindowKit& kit, Engine::GameObject& cell, const char* name, const char* key,
                       float size)
{
    Engine::GameObject& icon =
        UI::WindowKit::Place(cell, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {size, size}, {0, 0});
    Engine::Image& image = kit.AddImage(icon, key, Engine::Color::White());
    image.SetPreserveAspect(true);
    icon.SetActive(false);
    return image;
}

} // namespace

Utils::ObjectTemplate MapRoomItemTemplate::Build(Engine::AssetCatalog* catalog, Style style)
{
    // The catalog is captured as a plain pointer and used on each call, so it has to outlive the
    // factory. The style is a copy.
    return [catalog, style](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const UI::WindowKit kit(catalog);
        const float size = style.CellSize;
        Engine::GameObject& cell = parent.CreateChild("MapRoom");
        cell.Transform().SetSizeDelta({size, size});
        MapRoomItem::Parts parts;

        // The openings lie under the tile, so each reads as a corridor leaving the room.
        for (const ScreenStep& step : Steps)
        {
            const bool diagonal = step.X != 0 && step.Y != 0;
            const float length = std::hypot(step.X, step.Y);
            float from, to;
            if (diagonal)
            {
                // From inside the rounded corner to the neighbour's corner across the gap.
                from = size * 0.5f;
                // The centres of diagonal neighbours lie (size + spacing) * length apart. For 150
                // and 40 that is 268.7, so the passage runs from 75 to 193.7 and its middle falls
                // 95 along each axis, halfway between the two cells.
                to = (size + style.Spacing) * length - size * 0.5f;
            }
            else
            {
                // For 150 and 40 this runs from 52.5 to 125.5. The tile ends at 75 and the
                // neighbour starts at 115, so both ends tuck under a tile and no gap shows.
                from = size * 0.35f;
                to = size * 0.57f + style.Spacing;
            }
            const float middle = (from + to) * 0.5f;
            Engine::GameObject& passage = UI::WindowKit::Place(
                cell, "Mask", {0.5f, 0.5f}, {0.5f, 0.5f}, {to - from, size * PassageThickness},
                {step.X / length * middle, step.Y / length * middle});
            passage.Transform().SetRotation(Degrees(step.X, step.Y));
            kit.AddImage(passage, "ui_map_passage", Engine::Color::White()).SetColor(PassageColor);
            passage.SetActive(false);
            parts.Masks[step.Direction] = &passage;
        }

        // Created after the passages and before the icons and arrows, because the order of the
        // children decides what covers what.
        Engine::GameObject& underlay = cell.CreateChild("Underlay");
        underlay.Transform().Stretch();
        parts.Underlay = &kit.AddImage(underlay, "ui_map_cell", Engine::Color::White());

        const float iconSize = size * IconShare;
        parts.IconMerchant = &AddIcon(kit, cell, "IconMerchant", "icon_ui_merchant", iconSize);
        parts.IconBoss = &AddIcon(kit, cell, "IconBoss", "icon_ui_boss", iconSize);
        parts.IconExit = &AddIcon(kit, cell, "IconExit", "icon_ui_exit", iconSize);
        parts.IconCamp = &AddIcon(kit, cell, "IconCamp", "icon_ui_campfire", iconSize);
        parts.IconAltar = &AddIcon(kit, cell, "IconAltar", "icon_ui_altar", iconSize);

        // The arrows point out of the current room along its edges; the art points up.
        const float arrowSize = size * ArrowShare;
        for (const ScreenStep& step : Steps)
        {
            const float length = std::hypot(step.X, step.Y);
            // Distance from the cell's centre to the arrow's. In a cell of 150 a straight arrow
            // sits 51 out and covers 33 to 69, inside the tile's edge at 75. A diagonal one sits
            // 54 out, about 38 along each axis.
            const float distance = size * (step.X != 0 && step.Y != 0 ? 0.36f : 0.34f);
            Engine::GameObject& arrow =
                UI::WindowKit::Place(cell, "Arrow", {0.5f, 0.5f}, {0.5f, 0.5f}, {arrowSize, arrowSize},
                                     {step.X / length * distance, step.Y / length * distance});
            // The added 90 makes up for art that points up: Forward becomes 0, Right 90, Back 180
            // and Left 270.
            arrow.Transform().SetRotation(Degrees(step.X, step.Y) + 90);
            kit.AddImage(arrow, "ui_map_arrow", Engine::Color::White()).SetColor(ArrowColor);
            arrow.SetActive(false);
            parts.Arrows[step.Direction] = &arrow;
        }

        parts.CurrentColor = CurrentColor;
        parts.PassedColor = PassedColor;
        parts.UnexploredColor = UnexploredColor;
        // Handed over once every part is filled in, since SetParts copies the icons into a list of
        // its own at that moment.
        cell.AddComponent<MapRoomItem>().SetParts(std::move(parts));
        return cell;
    };
}

} // namespace Cindervault::Dungeon
