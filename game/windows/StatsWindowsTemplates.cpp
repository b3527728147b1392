/*
 * Makes the player stats window and registers its builder in the asset catalog under a key taken
 * from the scene settings. Each call of the builder creates a root with a dimmed backdrop, a
 * frame, the points counter, an empty scroll list and a close button. Stat rows are not created
 * with it: the window receives a function that adds one row to the list per call, through
 * BuildStatRow. Both functions keep a pointer to the catalog, which therefore has to outlive them.
 */
#include "game/windows/StatsWindowsTemplates.h"
#include "game/windows/WindowBuilding.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/ScaleAnimation.h"
#include "game/ui/UiArt.h"
#include "game/windows/PlayerStatItem.h"
#include "game/windows/PlayerStatsWindow.h"

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::WindowType;
using T = StatsWindowsTemplates;

using namespace WindowBuilding;
constexpr Engine::Color NextColor{0.62f, 0.92f, 0.52f, 1};
constexpr float FrameWidth = 1010;
constexpr float FrameHeight = 1760;
constexpr float RowHeight = 150;

// Makes a square button centred on the given position, with the back image as the picture on the
// button object itself. The icon may be null, as for the upgrade button; otherwise it takes 56
// percent of the size, about 63 units on a button of 112.
Engine::Button& IconButton(Engine::GameObject& parent, const char* name, Engine::AssetCatalog* catalog,
                           const char* back, const char* icon, Engine::Vec2 anchor, Engine::Vec2 position,
                           float size)
{
    Engine::GameObject& object = Place(parent, name, anchor, {0.5f, 0.5f}, {size, size}, position);
    AddImage(object, catalog, back, {0.45f, 0.30f, 0.14f, 1}, true);
    auto& button = object.AddComponent<Engine::Button>();
    if (icon)
    {
        Engine::GameObject& glyph =
            Place(object, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {size * 0.56f, size * 0.56f}, {0, 0});
        AddImage(glyph, catalog, icon, TextColor);
    }
    return button;
}

// Builds one row and collects its widgets in a View for PlayerStatItem. The row's own widgets are
// placed from its left edge at mid-height, apart from the upgrade button, which hangs on the right
// edge.
PlayerStatItem& BuildStatRow(Engine::GameObject& content, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& row = content.CreateChild("PlayerStatItem");
    // The width is left at 0 because the list's layout group sets it. Equal minimum and preferred
    // heights keep the row from being squeezed.
    row.Transform().SetSizeDelta({0, RowHeight});
    auto& layout = row.AddComponent<Engine::LayoutElement>();
    layout.SetPreferredHeight(RowHeight);
    layout.SetMinHeight(RowHeight);
    AddImage(row, catalog, T::RowSprite, {0.18f, 0.14f, 0.12f, 1});

    PlayerStatItem::View view;
    Engine::GameObject& icon = Place(row, "StatImage", {0, 0.5f}, {0.5f, 0.5f}, {112, 112}, {84, 0});
    view.StatImage = &AddImage(icon, catalog, "icon_stat_None", {0.45f, 0.36f, 0.28f, 1});
    view.StatImage->SetPreserveAspect(true);
    // Has to match the size given to the icon's Place call above.
    view.StatIconDefaultSize = {112, 112};

    view.StatName = &AddFittingText(Place(row, "StatName", {0, 0.5f}, {0, 1}, {250, 62}, {160, 2}), 44,
                                    Engine::FontStyle::Bold, TextColor, Engine::TextAlignment::Left);
    view.StatLevelValue =
        &AddFittingText(Place(row, "StatLevel", {0, 0.5f}, {0, 0}, {250, 48}, {160, 6}), 34,
                        Engine::FontStyle::Regular, MutedColor, Engine::TextAlignment::Left);

    view.StatCurValue =
        &AddFittingText(Place(row, "StatCurValue", {0, 0.5f}, {0.5f, 0.5f}, {170, 64}, {500, 0}), 44,
                        Engine::FontStyle::Bold, GoldColor);
    Engine::GameObject& arrow = Place(row, "Arrow", {0, 0.5f}, {0.5f, 0.5f}, {44, 44}, {600, 0});
    AddImage(arrow, catalog, T::ArrowSprite, GoldColor);
    // The picture is turned a quarter to point along the row, from the current value to the next
    // one.
    arrow.Transform().SetRotation(90);
    view.Arrow = &arrow;
    // Raised by 18 to make room for the price: it covers -50 to 14 around the row's middle, and
    // the badge 15 to 61.
    view.StatNextValue =
        &AddFittingText(Place(row, "StatNextValue", {0, 0.5f}, {0.5f, 0.5f}, {150, 64}, {690, -18}), 44,
                        Engine::FontStyle::Bold, NextColor);

    // The price of the next level sits under it as a small badge; hiding the badge hides the price.
    Engine::GameObject& price =
        Place(row, "RequiredPointsBadge", {0, 0.5f}, {0.5f, 0.5f}, {120, 46}, {690, 38});
    // No string is set on this text here. It sits on the parent of the backdrop, icon and number,
    // so it serves as the handle to all of them at once.
    view.RequiredPointsLabel = &AddFittingText(price, 26, Engine::FontStyle::Bold, GoldColor);
    Engine::GameObject& badge = price.CreateChild("Back");
    badge.Transform().Stretch();
    AddImage(badge, catalog, T::PriceBadgeSprite, {0.10f, 0.08f, 0.07f, 1});
    AddImage(Place(price, "Icon", {0, 0.5f}, {0.5f, 0.5f}, {40, 40}, {26, 0}), catalog, T::LevelIcon,
             GoldColor);
    // Starts at 48, just past the icon, which ends at 46, and runs to 114 of the badge's 120.
    view.RequiredPoints = &AddFittingText(Place(price, "Value", {0, 0.5f}, {0, 0.5f}, {66, 46}, {48, 0}), 32,
                                          Engine::FontStyle::Bold, TextColor, Engine::TextAlignment::Left);

    // Lies over the next value and its price (585 to 775 against 615 to 765), so a row can show
    // either this or those two, not both.
    view.MaxLevelLabel = &AddFittingText(Place(row, "MaxLevel", {0, 0.5f}, {0.5f, 0.5f}, {190, 64}, {680, 0}),
                                         40, Engine::FontStyle::Bold, GoldColor);
    view.MaxLevelLabel->SetText("MAX");
    view.MaxLevelLabel->Object().AddComponent<LocalizedTextLabel>(T::MaxLevelKey);
    // The mark reads as finished in every language, whatever the label's text.
    Engine::GameObject& check =
        Place(view.MaxLevelLabel->Object(), "Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, 0});
    // A child of the label, so it appears and disappears with it.
    AddImage(check, catalog, T::CheckIcon, GoldColor);

    // Pinned to the icon's corner: the question is about that stat.
    view.InfoBtn =
        &IconButton(row, "BtnInfo", catalog, T::RoundButtonSprite, T::InfoIcon, {0, 0.5f}, {134, 40}, 60);
    // Anchored to the right edge, so it keeps 76 - 52 = 24 units from the border however wide the
    // list makes the row.
    view.UpgradeBtn =
        &IconButton(row, "BtnUpgrade", catalog, T::PlusButtonSprite, nullptr, {1, 0.5f}, {-76, 0}, 104);

    auto& item = row.AddComponent<PlayerStatItem>();
    item.SetView(std::move(view));
    return item;
}

} // namespace

Utils::ObjectTemplate StatsWindowsTemplates::PlayerStatsWindow(Engine::AssetCatalog* catalog,
                                                               const UiAnimationSettings& animations)
{
    // The settings are copied because the builder runs after this method has returned and its
    // reference may be gone.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        Engine::GameObject& root = parent.CreateChild(GlobalEnums::ToString(WindowType::PlayerStatsWindow));
        root.Transform().Stretch();
        auto& group = root.AddComponent<Engine::CanvasGroup>();

        Engine::GameObject& dim = root.CreateChild("Dim");
        dim.Transform().Stretch();
        auto& dimImage = AddImage(dim, catalog, T::DimSprite, Engine::Color::White(), true);
        // Replaces whatever colour AddImage left with near-black at 80 percent, so the scene
        // behind stays faintly visible. The same image goes to the scale animation below.
        dimImage.SetColor({0.02f, 0.01f, 0.02f, 0.80f});

        Engine::GameObject& frame =
            Place(root, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {FrameWidth, FrameHeight}, {0, 30});
        AddImage(frame, catalog, T::FrameSprite, {0.13f, 0.10f, 0.09f, 1}, true);

        // Centred 6 below the frame's top edge, the ribbon stands 69 units above the frame and
        // reaches 81 into it; the points counter starts below that, at 110.
        Engine::GameObject& ribbon = Place(frame, "Title", {0.5f, 0}, {0.5f, 0.5f}, {760, 150}, {0, 6});
        AddImage(ribbon, catalog, T::RibbonSprite, {0.62f, 0.16f, 0.12f, 1});
        Engine::GameObject& titleIcon = Place(ribbon, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {84, 84}, {0, -14});
        AddImage(titleIcon, catalog, LevelIcon, TextColor);

        // The points left, where the eye lands first: under the ribbon.
        Engine::GameObject& points = Place(frame, "LevelPoints", {0.5f, 0}, {0.5f, 0}, {300, 96}, {0, 110});
        AddImage(points, catalog, PriceBadgeSprite, {0.10f, 0.08f, 0.07f, 1});
        Engine::GameObject& pointsIcon = Place(points, "Icon", {0, 0.5f}, {0.5f, 0.5f}, {72, 72}, {56, 0});
        AddImage(pointsIcon, catalog, LevelIcon, GoldColor);
        Engine::Text& pointsText =
            AddFittingText(Place(points, "Value", {0, 0.5f}, {0, 0.5f}, {190, 90}, {100, 0}), 60,
                           Engine::FontStyle::Bold, GoldColor, Engine::TextAlignment::Left);

        Engine::GameObject& scrollObject = frame.CreateChild("Scroll");
        scrollObject.Transform().Stretch();
        // The points counter ends at 110 + 96 = 206 and the list begins at 230. With 40 at each
        // side and 60 at the bottom, the view is 930 by 1470.
        scrollObject.Transform().SetOffsetMin({40, 230});
        scrollObject.Transform().SetOffsetMax({-40, -60});
        // Clips rows that are scrolled beyond the view; without it they would be drawn over the
        // title and the frame.
        scrollObject.AddComponent<Engine::RectMask>();
        auto& scroll = scrollObject.AddComponent<Engine::ScrollRect>();
        scroll.SetHorizontal(false);
        scroll.SetMovement(Engine::ScrollRect::MovementType::Elastic);

        Engine::GameObject& content = scrollObject.CreateChild("Content");
        // Anchored across the top with its pivot there too, so the content grows downwards as rows
        // are added and the first row keeps its place.
        content.Transform().SetAnchors({0, 0}, {1, 0});
        content.Transform().SetPivot({0.5f, 0});
        content.Transform().SetSizeDelta({0, 0});
        auto& layout = content.AddComponent<Engine::VerticalLayoutGroup>();
        layout.SetSpacing(12);
        layout.SetChildControlWidth(true);
        // Heights come from each row's LayoutElement, and expansion is off so that a short list
        // isn't stretched. Ten rows need 10 * 150 + 9 * 12 = 1608, which is 138 more than the
        // view, and that is how far the list scrolls.
        layout.SetChildControlHeight(true);
        layout.SetChildForceExpandWidth(true);
        layout.SetChildForceExpandHeight(false);
        // Gives the content the height of its rows. It was created with height 0, which would
        // leave the scroll view nothing to scroll.
        content.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(&content.Transform());

        Engine::Button& close =
            IconButton(frame, "BtnClose", catalog, RoundButtonSprite, CloseIcon, {1, 0}, {-40, 40}, 112);

        // Added after the pieces it refers to, because the calls below hand them over by
        // reference.
        auto& window = root.AddComponent<UI::PlayerStatsWindow>();
        window.WindowType = WindowType::PlayerStatsWindow;
        window.SetCanvasGroup(&group);
        window.SetAnimation(&root.AddComponent<ScaleAnimation>(frame, dimImage, animations.ScaleDuration));
        // The last argument is the row factory: it adds a row to the list it is given and returns
        // its item, so the window needs no knowledge of the art or the catalog.
        window.SetView(pointsText, scroll, content, close,
                       [catalog](Engine::GameObject& list) -> PlayerStatItem&
                       { return BuildStatRow(list, catalog); });
        return root;
    };
}

void StatsWindowsTemplates::Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings)
{
    // Registers a builder under the key set for the window type, or under the default key when the
    // settings have no entry for it.
    auto add = [&](WindowType type, Utils::ObjectTemplate builder)
    {
        const auto it = settings.Windows.find(type);
        const std::string key =
            it != settings.Windows.end() ? it->second : UiSceneSettings::DefaultWindowTemplateKey(type);
        // A template already registered under the key wins and the builder is dropped, so calling
        // Register twice changes nothing.
        if (!catalog.HasTemplate(key))
            catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(key, std::move(builder));
    };
    // The builder keeps this address, so the catalog must stay in place for as long as its
    // templates are used.
    add(WindowType::PlayerStatsWindow, PlayerStatsWindow(&catalog, settings.Animations));
}

} // namespace Cindervault::UI
