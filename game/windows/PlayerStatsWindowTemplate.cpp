/*
 * Builds the object tree of the stats window in code. Build returns a function that, for a given
 * parent, creates the frame, ribbon, points badge, scroll list and close button, then gives the
 * collected widgets to PlayerStatsWindow. Rows are not created in that pass: the window receives a
 * factory around BuildStatRow and takes rows from it when it knows the saved stats. Each row
 * collects its own widgets the same way and passes them to a PlayerStatItem.
 */
#include "game/windows/PlayerStatsWindowTemplate.h"

#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"
#include "game/windows/PlayerStatItem.h"
#include "game/windows/PlayerStatsWindow.h"

namespace Cindervault::UI
{

namespace
{

using T = PlayerStatsWindowTemplate;
constexpr float FrameWidth = 1010;
constexpr float FrameHeight = 1760;
constexpr float RowHeight = 150;

// Lays out one row from left to right: icon, name over level, current value, arrow, next value
// over price, upgrade button. Positions count from the row's left edge at mid-height with y
// growing downwards, except for the upgrade button, which is tied to the right edge. A new part
// must fit between its neighbours' spans, since nothing here arranges them automatically.
PlayerStatItem& BuildStatRow(Engine::GameObject& content, const WindowKit& kit)
{
    const WindowStyle& style = kit.Style();
    Engine::GameObject& row = kit.BuildRow(content, "PlayerStatItem", RowHeight);
    row.AddComponent<Tutorial::TutorialTargetRectTransform>(Tutorial::TutorialTargetType::PlayerStatItem);
    auto place = &WindowKit::Place;

    PlayerStatItem::Parts parts;
    // Centred at 84 and 112 wide, the icon covers 28 to 140, which leaves 20 before the texts that
    // start at 160.
    Engine::GameObject& icon = place(row, "StatImage", {0, 0.5f}, {0.5f, 0.5f}, {112, 112}, {84, 0});
    parts.StatImage = &kit.AddImage(icon, "icon_stat_None", {0.45f, 0.36f, 0.28f, 1});
    parts.StatImage->SetPreserveAspect(true);
    parts.StatIconDefaultSize = {112, 112};

    // The pivots stack the two texts around the middle line: the name's bottom edge sits at 2 and
    // the level's top edge at 6, a gap of 4.
    parts.StatName =
        &WindowKit::AddFittingText(place(row, "StatName", {0, 0.5f}, {0, 1}, {250, 62}, {160, 2}), 44,
                                   Engine::FontStyle::Bold, style.TextColor, Engine::TextAlignment::Left);
    parts.StatLevelValue =
        &WindowKit::AddFittingText(place(row, "StatLevel", {0, 0.5f}, {0, 0}, {250, 48}, {160, 6}), 34,
                                   Engine::FontStyle::Regular, style.MutedColor, Engine::TextAlignment::Left);

    // Centred at 500 and 170 wide, it covers 415 to 585. The name and level end at 160 + 250 =
    // 410, so a longer value needs room taken from them.
    parts.StatCurValue =
        &WindowKit::AddFittingText(place(row, "StatCurValue", {0, 0.5f}, {0.5f, 0.5f}, {170, 64}, {500, 0}),
                                   44, Engine::FontStyle::Bold, style.GoldColor);
    Engine::GameObject& arrow = place(row, "Arrow", {0, 0.5f}, {0.5f, 0.5f}, {44, 44}, {600, 0});
    kit.AddImage(arrow, T::ArrowSprite, style.GoldColor);
    arrow.Transform().SetRotation(90);
    parts.Arrow = &arrow;
    // Raised by 18 to make room for the price: at 64 high it ends at -18 + 32 = 14, and the
    // 46-high badge centred at 38 begins at 15.
    parts.StatNextValue = &WindowKit::AddFittingText(
        place(row, "StatNextValue", {0, 0.5f}, {0.5f, 0.5f}, {150, 64}, {690, -18}), 44,
        Engine::FontStyle::Bold, style.GainColor);

    // The price of the next level sits under it as a small badge; hiding the badge hides the price.
    Engine::GameObject& price =
        place(row, "RequiredPointsBadge", {0, 0.5f}, {0.5f, 0.5f}, {120, 46}, {690, 38});
    parts.RequiredPointsLabel =
        &WindowKit::AddFittingText(price, 26, Engine::FontStyle::Bold, style.GoldColor);
    // The backing is a child of its own because the badge object already carries the label text.
    // It is created before the icon and value, which belong on top of it.
    Engine::GameObject& badge = price.CreateChild("Back");
    badge.Transform().Stretch();
    kit.AddImage(badge, style.Badge);
    kit.AddImage(place(price, "Icon", {0, 0.5f}, {0.5f, 0.5f}, {40, 40}, {26, 0}), T::LevelIcon,
                 style.GoldColor);
    // Starts at 48, just past the icon, which covers 6 to 46, and ends at 114 inside the 120-wide
    // badge.
    parts.RequiredPoints =
        &WindowKit::AddFittingText(place(price, "Value", {0, 0.5f}, {0, 0.5f}, {66, 46}, {48, 0}), 32,
                                   Engine::FontStyle::Bold, style.TextColor, Engine::TextAlignment::Left);

    // Covers 585 to 775, the same place as the next value and the price, so it is meant to be
    // shown instead of them and not beside them.
    parts.MaxLevelLabel =
        &WindowKit::AddFittingText(place(row, "MaxLevel", {0, 0.5f}, {0.5f, 0.5f}, {190, 64}, {680, 0}), 40,
                                   Engine::FontStyle::Bold, style.GoldColor);
    parts.MaxLevelLabel->SetText("MAX");
    parts.MaxLevelLabel->Object().AddComponent<LocalizedTextLabel>(T::MaxLevelKey);
    // The mark reads as finished in every language, whatever the label's text.
    Engine::GameObject& check =
        place(parts.MaxLevelLabel->Object(), "Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, 0});
    kit.AddImage(check, T::CheckIcon, style.GoldColor);

    // Pinned to the icon's corner: the question is about that stat.
    parts.InfoBtn =
        &kit.BuildIconButton(row, "BtnInfo", style.RoundButton, T::InfoIcon, {0, 0.5f}, {134, 40}, 60);
    parts.UpgradeBtn =
        &kit.BuildIconButton(row, "BtnUpgrade", style.PlusButton, nullptr, {1, 0.5f}, {-76, 0}, 104);

    auto& item = row.AddComponent<PlayerStatItem>();
    // Comes last because the parts are moved into the item; any widget created after this call
    // would not reach it.
    item.SetParts(std::move(parts));
    return item;
}

} // namespace

Utils::ObjectTemplate PlayerStatsWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                       const UiAnimationSettings& animations)
{
    // The animation settings are copied into the returned function, since it may run long after
    // Build has ended. The catalog is captured as a pointer and must outlive every use of the
    // function.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed =
            kit.BuildFramed<PlayerStatsWindow>(parent, GlobalEnums::WindowType::PlayerStatsWindow,
                                               {FrameWidth, FrameHeight}, animations, {0, 30});
        Engine::GameObject& frame = *framed.Frame;
        Engine::GameObject& ribbon = kit.BuildRibbon(frame);
        kit.AddImage(WindowKit::Place(ribbon, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {84, 84}, {0, -14}),
                     LevelIcon, style.TextColor);

        // The points left, where the eye lands first: under the ribbon.
        Engine::GameObject& points =
            WindowKit::Place(frame, "LevelPoints", {0.5f, 0}, {0.5f, 0}, {300, 96}, {0, 110});
        kit.AddImage(points, style.Badge);
        kit.AddImage(WindowKit::Place(points, "Icon", {0, 0.5f}, {0.5f, 0.5f}, {72, 72}, {56, 0}), LevelIcon,
                     style.GoldColor);
        Engine::Text& pointsText = WindowKit::AddFittingText(
            WindowKit::Place(points, "Value", {0, 0.5f}, {0, 0.5f}, {190, 90}, {100, 0}), 60,
            Engine::FontStyle::Bold, style.GoldColor, Engine::TextAlignment::Left);

        const auto list = kit.BuildScrollList(frame, {40, 230}, {40, 60}, 12);
        Engine::Button& close =
            kit.BuildIconButton(frame, "BtnClose", style.RoundButton, CloseIcon, {1, 0}, {-40, 40}, 112);
        close.Object().AddComponent<Tutorial::TutorialTargetRectTransform>(
            Tutorial::TutorialTargetType::PlayerStatClose);

        PlayerStatsWindow::Parts parts;
        parts.LevelPointsText = &pointsText;
        parts.StatItemsScroll = list.Scroll;
        parts.BtnClose = &close;
        // The factory holds its own copy of the kit, because the local one is gone once the window
        // is built while rows are still requested later.
        parts.StatItems = ViewList<PlayerStatItem>(*list.Content,
                                                   [kit](Engine::GameObject& content) -> PlayerStatItem&
                                                   { return BuildStatRow(content, kit); });
        // SetParts binds the close button at once, so BtnClose has to be filled in before this
        // call.
        framed.Root->GetComponent<PlayerStatsWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
