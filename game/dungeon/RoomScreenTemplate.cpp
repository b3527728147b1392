/*
 * Builds the room screen's object tree in code and returns pointers to the parts that other
 * classes drive. Build goes from back to front, and since later children lie over earlier ones,
 * its order of calls is also the drawing order: background, table, dark cover, arrows, central
 * button, panel buttons, mini-map, drop layer. Most places and sizes come from RoomScreenLayout
 * and the pictures from the catalog. Several parts are built inactive or with zero alpha and wait
 * for the code that shows them.
 */
#include "game/dungeon/RoomScreenTemplate.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/zones/DropZoneDiscardController.h"
#include "game/battle/zones/DropZoneTableController.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/dungeon/MiniMapPlacement.h"
#include "game/dungeon/PanelOpenButtonsController.h"
#include "game/dungeon/RoomArrowAnimation.h"
#include "game/dungeon/RoomArrowController.h"
#include "game/ui/FadeAnimation.h"
#include "game/ui/UiArt.h"
#include "game/ui/kit/WindowKit.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"

#include <cmath>
#include <optional>
#include <string>

namespace Cindervault::Dungeon
{

namespace
{

using GlobalEnums::DirectionType;
using Tutorial::TutorialTargetType;
using UI::WindowKit;

constexpr Engine::Color RoomFallback{0.09f, 0.07f, 0.10f, 1};
constexpr Engine::Color ArrowFallback{0.86f, 0.52f, 0.32f, 1};
constexpr Engine::Color GlowFallback{1.0f, 0.78f, 0.38f, 0.55f};

// Layers that fill their parent share one coordinate frame, which is what lets PlaceAt take canvas
// points under any of them.
Engine::GameObject& Stretched(Engine::GameObject& parent, const char* name)
{
    Engine::GameObject& object = parent.CreateChild(name);
    object.Transform().Stretch();
    return object;
}

// A point of the canvas (centre, y down) as a child's place under a stretched parent.
Engine::GameObject& PlaceAt(Engine::GameObject& parent, const char* name, Engine::Vec2 centre,
                            Engine::Vec2 size)
{
    // The anchor is the parent's corner and the pivot the child's own middle, so a change of size
    // grows the child evenly around the point.
    return WindowKit::Place(parent, name, {0, 0}, {0.5f, 0.5f}, size, centre);
}

// No catalog, an unknown key and an invalid sprite all come back as nullopt, which
// RoomArrowController reads as "keep the present picture".
std::optional<Engine::Sprite> SpriteOf(Engine::AssetCatalog* catalog, const std::string& key)
{
    if (!catalog || !catalog->HasSprite(key))
        return std::nullopt;
    Engine::Sprite sprite = catalog->GetSprite(key);
    return sprite.IsValid() ? std::optional<Engine::Sprite>(sprite) : std::nullopt;
}

// Rotation and Bob have to describe the same direction, or an arrow would point one way and bob
// another.
struct ArrowKind
{
    DirectionType Direction;
    // The picture points up; clockwise degrees turn it to its direction.
    float Rotation;
    // Unit direction of the bob on the canvas (y down).
    Engine::Vec2 Bob;
    // None leaves the arrow without a tutorial target.
    TutorialTargetType Tag;
};

// About 1 / sqrt(2), so that a diagonal vector has length 1 and a diagonal bob travels as far as a
// straight one.
constexpr float Diagonal = 0.7071f;
// Bob follows from the rotation r as (sin r, -cos r): 90 gives (1, 0), and 135 gives (0.7071,
// 0.7071), which is right and down. The row order is also the order in which the arrows are built.
const ArrowKind ArrowKinds[] = {
    {DirectionType::Forward, 0, {0, -1}, TutorialTargetType::RoomArrowForward},
    {DirectionType::Back, 180, {0, 1}, TutorialTargetType::None},
    {DirectionType::Right, 90, {1, 0}, TutorialTargetType::RoomArrowRight},
    {DirectionType::Left, -90, {-1, 0}, TutorialTargetType::RoomArrowLeft},
    {DirectionType::ForwardRight, 45, {Diagonal, -Diagonal}, TutorialTargetType::RoomArrowForwardRight},
    {DirectionType::ForwardLeft, -45, {-Diagonal, -Diagonal}, TutorialTargetType::RoomArrowForwardLeft},
    {DirectionType::BackRight, 135, {Diagonal, Diagonal}, TutorialTargetType::None},
    {DirectionType::BackLeft, -135, {-Diagonal, Diagonal}, TutorialTargetType::None},
};

RoomArrowAnimation& AddBob(Engine::GameObject& object, const ArrowKind& kind, const RoomScreenLayout& layout)
{
    const RoomArrowAnimation::Timing timing{layout.ArrowStartMoveDuration, layout.ArrowBackMoveDuration};
    // The unit direction is scaled to the bob's distance: ForwardRight with a distance of 20 ends
    // at about (14.1, -14.1).
    const Engine::Vec2 end{kind.Bob.X * layout.ArrowBobDistance, kind.Bob.Y * layout.ArrowBobDistance};
    // The zeros of the table stay exact when multiplied, so a plain compare finds the axis. A
    // distance of 0 makes both parts zero and ends in the horizontal case, as a bob that stays in
    // place.
    if (end.Y == 0)
        return object.AddComponent<HorizontalArrowAnimation>(timing, end.X);
    if (end.X == 0)
        return object.AddComponent<VerticalArrowAnimation>(timing, end.Y);
    return object.AddComponent<DiagonalArrowAnimation>(timing, end);
}

RoomArrowController* BuildArrow(Engine::GameObject& arrows, Engine::AssetCatalog* catalog,
                                const ArrowKind& kind, const RoomScreenLayout& layout)
{
    // A direction the layout gives no place to gets no arrow; Build skips the null.
    const auto place = layout.ArrowPlaces.find(kind.Direction);
    if (place == layout.ArrowPlaces.end())
        return nullptr;
    const std::string name = "Arrow" + GlobalEnums::ToString(kind.Direction);
    Engine::GameObject& object =
        PlaceAt(arrows, name.c_str(), place->second, {layout.ArrowSize, layout.ArrowSize});
    // Turning the object does not turn its bob, because the anchored position is measured in the
    // parent; that is why each kind carries its own Bob.
    object.Transform().SetRotation(kind.Rotation);
    auto& image = object.AddComponent<Engine::Image>();
    UI::UiArt::Apply(image, catalog, "ui_arrow_normal", ArrowFallback);
    image.SetPreserveAspect(true);
    // The button is tapped through this image, so the image has to receive touches.
    image.SetRaycastTarget(true);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&image);
    if (kind.Tag != TutorialTargetType::None)
        object.AddComponent<Tutorial::TutorialTargetRectTransform>(kind.Tag);
    RoomArrowController::Parts parts;
    parts.ArrowImage = &image;
    parts.Button = &button;
    // A way back is the darker arrow, a way on the bright one.
    parts.DefaultSprite = SpriteOf(catalog, "ui_arrow_pressed");
    parts.HighlightSprite = SpriteOf(catalog, "ui_arrow_normal");
    // The bob is added before the controller, whose constructor takes the finished Parts.
    parts.Animation = &AddBob(object, kind, layout);
    auto& controller = object.AddComponent<RoomArrowController>(kind.Direction, std::move(parts));
    // The arrow stays inactive until RoomArrowController::Enable gives it a target.
    object.SetActive(false);
    return &controller;
}

GameLogic::DropZoneTableController& BuildTable(Engine::GameObject& parent, const RoomScreenLayout& layout)
{
    // The room card, with the shop chest's backdrop behind it.
    Engine::GameObject& holder = Stretched(parent, "RoomTable");
    // The group sits on the holder, above both the backdrop and the zone, so it acts on the two
    // together.
    auto& group = holder.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& backdrop = Stretched(holder, "ShopChestBackground");
    backdrop.AddComponent<Engine::Image>().SetColor({0.02f, 0.01f, 0.03f, 0.75f});
    backdrop.SetActive(false);

    GameLogic::DropZoneController::Settings zone;
    zone.DropZoneType = GlobalEnums::DropZoneType::Table;
    zone.MaxCardsAmount = 2;
    zone.CardScale = {layout.TableCardScale, layout.TableCardScale};
    zone.IsNeedToAddPlaceholder = false;
    GameLogic::DropZoneLayout zoneLayout{"TableZone", layout.TableRect, -1, false};
    zoneLayout.AreaColor = Engine::Color::Clear();
    auto& table = GameLogic::DropZoneTemplate::Build<GameLogic::DropZoneTableController>(
        holder, zoneLayout, zone, GameLogic::DropZoneTableController::Parts{&group, &backdrop});
    // The tutorials point at the card lying on the table.
    table.Object().AddComponent<Tutorial::TutorialTargetRectTransform>(Tutorial::TutorialTargetType::Table);
    table.UpdateCanvasGroup();
    return table;
}

RoomScreenTemplate::DropParts BuildDrop(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                        const RoomScreenLayout& layout)
{
    RoomScreenTemplate::DropParts drop;
    Engine::GameObject& root = Stretched(parent, "Drop");
    const Engine::RectF& table = layout.TableRect;
    // A table at (340, 600) sized 400 by 560 has its centre at (540, 880); the glow and the drop
    // marks are placed from that point.
    const Engine::Vec2 centre{table.X + table.W / 2, table.Y + table.H / 2};

    // The glow behind the card being dealt, then the zone it lands in.
    Engine::GameObject& effect = PlaceAt(root, "DropEffect", centre, {table.W * 1.5f, table.W * 1.5f});
    // The glow's square is one and a half times the table's width on both sides, 600 by 600 for a
    // width of 400, so the ring stays round whatever the table's height.
    auto& glow = effect.AddComponent<Engine::Image>();
    UI::UiArt::Apply(glow, catalog, "effect_sprite_ring", GlowFallback);
    glow.SetRaycastTarget(false);
    effect.SetActive(false);
    drop.Effect = &effect;

    GameLogic::DropZoneController::Settings zone;
    zone.DropZoneType = GlobalEnums::DropZoneType::Drop;
    zone.MaxCardsAmount = 1;
    // Rect and scale are the table's own, so a dealt card lies where the room card does and at the
    // same size.
    zone.CardScale = {layout.TableCardScale, layout.TableCardScale};
    zone.IsNeedToAddPlaceholder = false;
    GameLogic::DropZoneLayout zoneLayout{"DropZone", table, -1, false};
    zoneLayout.AreaColor = Engine::Color::Clear();
    drop.DropsDropZone =
        &GameLogic::DropZoneTemplate::Build<GameLogic::DropZoneController>(root, zoneLayout, zone);
    // It lies over the table: only its cards take touches, never its bare area, or the room card under it
    // could not be tapped.
    if (auto* area = drop.DropsDropZone->GetComponent<Engine::Image>())
        area->SetRaycastTarget(false);

    // The centre and the spawn places are zero-sized marks: they draw nothing, and only their
    // transforms are handed out.
    drop.CenterPlace = &PlaceAt(root, "DropCenter", centre, {0, 0}).Transform();
    int index = 0;
    for (const Engine::Vec2 offset : layout.DropSpawnOffsets)
    {
        // Offsets count from the table's centre: (-200, 50) from (540, 880) puts the mark at (340,
        // 930). SpawnPlaces keeps the layout's order, and the index gives each mark its own name.
        const std::string name = "DropSpawn" + std::to_string(index++);
        drop.SpawnPlaces.push_back(
            &PlaceAt(root, name.c_str(), {centre.X + offset.X, centre.Y + offset.Y}, {0, 0}).Transform());
    }
    // Where a loot card nothing can hold is thrown away: it takes a card only while one is dragged.
    {
        using GlobalEnums::CardType;
        GameLogic::DropZoneController::Settings discard;
        discard.DropZoneType = GlobalEnums::DropZoneType::Remove;
        discard.MaxCardsAmount = 1;
        discard.IsNeedToAddPlaceholder = false;
        // This zone names the card types it supports, unlike the drop zone above, so a new kind of
        // loot has to be considered here too.
        discard.SupportedCardTypes = {CardType::Memory, CardType::Weapon, CardType::Armor,
                                      CardType::Potion, CardType::Spell,  CardType::Junk};
        GameLogic::DropZoneLayout discardLayout{"DiscardZone", layout.DiscardRect, -1, true};
        Engine::GameObject& holder = Stretched(root, "DropDiscard");
        auto& group = holder.AddComponent<Engine::CanvasGroup>();
        // Inside this block `zone` is now the discard controller and hides the drop zone's
        // settings of the same name.
        auto& zone = GameLogic::DropZoneTemplate::Build<GameLogic::DropZoneDiscardController>(
            holder, discardLayout, discard, &group);
        Engine::GameObject& icon =
            WindowKit::Place(zone.Object(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150}, {0, 0});
        auto& iconImage = icon.AddComponent<Engine::Image>();
        UI::UiArt::Apply(iconImage, catalog, "icon_zone_Remove", ArrowFallback);
        // The icon lets touches pass, so it does not cover the zone it decorates.
        iconImage.SetRaycastTarget(false);
        // The holder is what gets switched off and returned, so the zone, its icon and the group
        // appear and vanish as one.
        holder.SetActive(false);
        drop.Discard = &holder;
    }
    // Created after the zones and before the blocker, so cards put here are drawn over the first
    // and lie under the second.
    drop.DropsContainer = &Stretched(root, "DropCards");

    // Over everything of the room while a card is dealt.
    Engine::GameObject& blocker = Stretched(root, "DropBlocker");
    auto& blockerImage = blocker.AddComponent<Engine::Image>();
    // A fully clear image can still catch touches, so the blocker stops input without being seen.
    blockerImage.SetColor(Engine::Color::Clear());
    blockerImage.SetRaycastTarget(true);
    blocker.SetActive(false);
    drop.Blocker = &blocker;
    return drop;
}

PanelOpenButtonsController& BuildPanelOpenButtons(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                                  const RoomScreenLayout& layout,
                                                  Engine::CanvasGroup& arrowsGroup,
                                                  std::vector<RoomArrowController*> arrows)
{
    Engine::GameObject& root = Stretched(parent, "PanelOpenButtons");
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    // The group starts unseen and deaf to touches; PanelOpenButtonsController::Show turns its
    // input on once the fade in is over.
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    auto& animation =
        root.AddComponent<UI::FadeAnimation>(&group, layout.PanelButtonsFade, layout.PanelButtonsFade);
    const WindowKit kit(catalog);
    const UI::WindowStyle::Art back = UI::WindowStyle::Default().RoundButton;
    auto button = [&](const char* name, const char* icon, float x) -> Engine::Button*
    {
        return &kit.BuildIconButton(root, name, back, icon, {0, 0}, {x, layout.PanelButtonsY},
                                    layout.PanelButtonSize);
    };
    PanelOpenButtonsController::Parts parts;
    // The middle button stands at x 540 and the others one spacing to each side: a spacing of 160
    // gives 380, 540 and 700.
    parts.TopPanelButton = button("TopPanelButton", "icon_zone_Player", 540 - layout.PanelButtonsSpacing);
    parts.BottomPanelButton = button("BottomPanelButton", "icon_zone_Backpack", 540);
    parts.CollectionButton = button("CollectionButton", "icon_zone_Memory", 540 + layout.PanelButtonsSpacing);
    parts.CanvasGroup = &group;
    parts.ArrowsCanvasGroup = &arrowsGroup;
    parts.Arrows = std::move(arrows);
    parts.Animation = &animation;
    auto& controller = root.AddComponent<PanelOpenButtonsController>(std::move(parts));
    root.SetActive(false);
    return controller;
}

} // namespace

RoomScreenTemplate::Screen RoomScreenTemplate::Build(Engine::GameObject& parent,
                                                     Engine::AssetCatalog* catalog,
                                                     const RoomScreenLayout& layout)
{
    Screen screen;
    Engine::GameObject& root = parent;

    Engine::GameObject& background = Stretched(root, "Background");
    screen.Rooms.Background = &background.AddComponent<Engine::Image>();
    screen.Rooms.Background->SetColor(RoomFallback);
    screen.Rooms.Background->SetRaycastTarget(false);

    // Screen and Rooms point to the same table, so a change made through one is seen through the
    // other.
    screen.Table = &BuildTable(root, layout);
    screen.Rooms.TableController = screen.Table;

    // Hides the room while the hero moves, and keeps the fingers off it meanwhile.
    Engine::GameObject& dark = Stretched(root, "BackgroundDark");
    // Coming after the table and before the arrows, this cover lies over the table but under the
    // arrows, the buttons and the mini-map.
    screen.Rooms.BackgroundDark = &dark.AddComponent<Engine::Image>();
    screen.Rooms.BackgroundDark->SetColor(Engine::Color::Black());
    screen.Rooms.BackgroundDark->SetRaycastTarget(true);

    Engine::GameObject& arrows = Stretched(root, "Arrows");
    screen.Rooms.ArrowsCanvasGroup = &arrows.AddComponent<Engine::CanvasGroup>();
    // With the whole group at alpha 0, even an arrow that has been enabled stays unseen until the
    // group's alpha is raised.
    screen.Rooms.ArrowsCanvasGroup->SetAlpha(0);
    std::vector<RoomArrowController*> arrowList;
    for (const ArrowKind& kind : ArrowKinds)
        if (RoomArrowController* arrow = BuildArrow(arrows, catalog, kind, layout))
        {
            // Rooms finds an arrow by its direction, while the panel buttons take the plain list
            // because they pause and release all of them alike.
            screen.Rooms.Arrows[kind.Direction] = arrow;
            arrowList.push_back(arrow);
        }

    const WindowKit kit(catalog);
    Engine::Button& central =
        kit.BuildIconButton(root, "CentralActionButton", UI::WindowStyle::Default().RoundButton,
                            "icon_ui_attack", {0, 0}, layout.CentralButtonPlace, layout.CentralButtonSize);
    central.Object().SetActive(false);
    screen.Rooms.CentralActionButton = &central;

    // The list is moved away here and is not to be read afterwards; the map in Rooms keeps its own
    // pointers.
    screen.Rooms.PanelOpenButtons =
        &BuildPanelOpenButtons(root, catalog, layout, *screen.Rooms.ArrowsCanvasGroup, std::move(arrowList));

    const Engine::RectF& map = layout.MiniMapRect;
    // Just the empty place is made here, for the map to be built into. Anchor and pivot are both
    // the corner, so X and Y give the place's top left and not its centre.
    screen.MiniMapPlace = &WindowKit::Place(root, "MiniMap", {0, 0}, {0, 0}, {map.W, map.H}, {map.X, map.Y});
    // Both positions share X, so the map slides straight up and down: between a Y of 40 and one of
    // 300, half the progress stands at 170.
    screen.MiniMapPlace->AddComponent<MiniMapPlacement>(Engine::Vec2{map.X, map.Y},
                                                        Engine::Vec2{map.X, layout.MiniMapUnderTopPanelY},
                                                        layout.MiniMapMoveTime);

    // The drop layer comes last so that its blocker lies over everything built above.
    screen.Drop = BuildDrop(root, catalog, layout);
    return screen;
}

} // namespace Cindervault::Dungeon
