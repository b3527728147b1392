/*
 * Builds the merchant window as a tree of objects and wires it together. Build returns a callable;
 * when run, it makes the framed window, two pages and two tab buttons, then puts a tab component
 * on each button and joins both under a tab controller on the frame. The order matters: the pages
 * come before the buttons that point at them, and the window gets its parts last. Vertical
 * positions grow downwards.
 */
#include "game/windows/NpcMerchantShopWindowTemplate.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "game/battle/zones/DropZoneMerchantShopBuy.h"
#include "game/battle/zones/DropZoneMerchantShopSell.h"
#include "game/battle/zones/DropZoneTemplate.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/ui/tutorial/TutorialTargetRectTransform.h"
#include "game/windows/MerchantShopBuyTab.h"
#include "game/windows/MerchantShopSellTab.h"
#include "game/windows/MerchantShopWindowTabController.h"
#include "game/windows/NpcMerchantShopWindow.h"

namespace Cindervault::UI
{

namespace
{

using GlobalEnums::CardType;
using GlobalEnums::DropZoneType;
using Tutorial::TutorialTargetRectTransform;
using Tutorial::TutorialTargetType;

constexpr Engine::Vec2 FrameSize{1000, 1000};
// Between the hero's strip at the top and the inventory at the bottom.
constexpr Engine::Vec2 FramePosition{0, -140};
constexpr float TabsY = 150;
// Centred in the frame of 1000, a page leaves 40 free on either side.
constexpr Engine::Vec2 PageSize{920, 500};
// The tab strip covers 150 to 250 (TabsY plus its height of 100), so the pages start 20 below it
// and end at 770.
constexpr float PageY = 270;
constexpr int MaxOffers = 12;

// Gathers what a tab needs to switch itself: its button, the selected and unselected looks, and
// the page with its fade group. The page must come from Page(), which adds the CanvasGroup read
// here. The key goes to the kit and to the localized label alike.
MerchantShopWindowTab::TabParts TabButton(const WindowKit& kit, Engine::GameObject& tabs, float x,
                                          const char* key, Engine::GameObject& page)
{
    const WindowKit::TabButton button = kit.BuildTabButton(tabs, key, x);
    button.Label->Object().AddComponent<LocalizedTextLabel>(key);
    MerchantShopWindowTab::TabParts parts;
    parts.TabButton = button.Button;
    parts.ActiveContainer = button.Selected;
    parts.DisabledContainer = button.Unselected;
    parts.SelectorAnchor = button.SelectorAnchor;
    parts.TabContent = &page;
    parts.FadeGroup = page.GetComponent<Engine::CanvasGroup>();
    return parts;
}

// Both pages are made here so that each has a canvas group for TabButton to pick up as the tab's
// fade group.
Engine::GameObject& Page(const WindowKit& kit, Engine::GameObject& frame, const char* name)
{
    Engine::GameObject& page = WindowKit::Place(frame, name, {0.5f, 0}, {0.5f, 0}, PageSize, {0, PageY});
    kit.AddImage(page, kit.Style().Panel);
    page.AddComponent<Engine::CanvasGroup>();
    return page;
}

// The offers' row in a horizontal scroll view, with the slider under it.
MerchantShopBuyTab::Parts BuyPage(const WindowKit& kit, Engine::GameObject& page)
{
    MerchantShopBuyTab::Parts parts;
    // The view is 880 wide with 20 free on either side, and it covers 16 to 416 of the page's 500;
    // the rest is for the slider.
    Engine::GameObject& view =
        WindowKit::Place(page, "Scroll", {0, 0}, {0, 0}, {PageSize.X - 40, 400}, {20, 16});
    view.AddComponent<Engine::RectMask>();
    // What the merchant sells: the shop tutorial points at the first offer under it and at its price.
    view.AddComponent<TutorialTargetRectTransform>(TutorialTargetType::MerchantShopSellContent);
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.SetVertical(false);
    scroll.SetHorizontal(true);
    scroll.SetMovement(Engine::ScrollRect::MovementType::Clamped);

    GameLogic::DropZoneController::Settings settings;
    settings.DropZoneType = DropZoneType::MerchantShopBuy;
    settings.MaxCardsAmount = MaxOffers;
    settings.CardScale = {NpcMerchantShopWindowTemplate::CardScale, NpcMerchantShopWindowTemplate::CardScale};
    // Memory and Resource cards can lie here as offers, though the sell counter does not take
    // them.
    settings.SupportedCardTypes = {CardType::Weapon, CardType::Armor,  CardType::Potion,  CardType::Spell,
                                   CardType::Junk,   CardType::Memory, CardType::Resource};
    GameLogic::DropZoneLayout layout;
    layout.Name = "BuyZone";
    layout.Rect = {0, 0, PageSize.X - 40, 400};
    layout.RowSpacing = NpcMerchantShopWindowTemplate::RowSpacing;
    layout.WithVisual = false;
    layout.AreaColor = {0, 0, 0, 0};
    auto& zone = GameLogic::DropZoneTemplate::Build<GameLogic::DropZoneMerchantShopBuy>(
        view, layout, settings, static_cast<GameLogic::DraggableCardPlaceholder*>(nullptr));
    // The zone itself is the scrolled content, so the whole row of cards moves as one behind the
    // mask.
    scroll.SetContent(&zone.Transform());
    parts.BuyDropZone = &zone;
    parts.Scroll = &scroll;

    // Hung from the page's bottom edge: 500 - 22 puts the bar at 448 to 478. The handle is 60 high
    // and centred on it, so it reaches from 433 to 493, below the view's end at 416 and still
    // inside the page.
    Engine::GameObject& bar = WindowKit::Place(page, "Slider", {0.5f, 1}, {0.5f, 1}, {700, 30}, {0, -22});
    kit.AddImage(bar, "ui_bar_back", {0.08f, 0.06f, 0.06f, 1}, true);
    Engine::GameObject& handleArea = bar.CreateChild("HandleArea");
    handleArea.Transform().Stretch();
    Engine::GameObject& handle =
        WindowKit::Place(handleArea, "Handle", {0, 0.5f}, {0.5f, 0.5f}, {60, 60}, {0, 0});
    kit.AddImage(handle, "ui_slider_handle", kit.Style().GoldColor, true);
    handle.AddComponent<TutorialTargetRectTransform>(TutorialTargetType::MerchantShopScrollHandle);
    auto& slider = bar.AddComponent<Engine::Slider>();
    slider.SetHandleRect(&handle.Transform());
    slider.SetRange(0, 1);
    parts.Slider = &slider;
    parts.TextColorsByResource = {{GlobalEnums::ResourceType::Gold, {1.0f, 0.84f, 0.30f, 1}},
                                  {GlobalEnums::ResourceType::Crystals, {0.55f, 0.80f, 1.0f, 1}},
                                  {GlobalEnums::ResourceType::Exp, {0.62f, 0.92f, 0.52f, 1}}};
    return parts;
}

// The counter: a card dropped on it is sold for the price on its badge.
void SellPage(const WindowKit& kit, Engine::GameObject& page)
{
    GameLogic::DropZoneController::Settings settings;
    settings.DropZoneType = DropZoneType::MerchantShopSell;
    settings.MaxCardsAmount = 1;
    // Keep these five types the same as the list passed to SetSellableCardTypes in Build: the
    // counter and the sell tab are told separately what can be sold.
    settings.SupportedCardTypes = {CardType::Weapon, CardType::Armor, CardType::Potion, CardType::Spell,
                                   CardType::Junk};
    GameLogic::DropZoneLayout layout;
    layout.Name = "SellZone";
    // Inset by 30 on each side, which gives 860 by 440 in a page of 920 by 500.
    layout.Rect = {30, 30, PageSize.X - 60, PageSize.Y - 60};
    layout.RowSpacing = -1;
    GameLogic::DropZoneTemplate::Build<GameLogic::DropZoneMerchantShopSell>(page, layout, settings);
    // Measured from the page's centre, the icon spans -155 to 15 and the hint below it 25 to 175,
    // so they stay 10 apart.
    kit.AddImage(WindowKit::Place(page, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {170, 170}, {0, -70}),
                 "icon_zone_MerchantShopSell", kit.Style().GoldColor)
        .SetColor({1, 1, 1, 0.6f});
    WindowKit::AddFittingText(
        WindowKit::Place(page, "Hint", {0.5f, 0.5f}, {0.5f, 0.5f}, {760, 150}, {0, 100}), 40,
        Engine::FontStyle::Regular, kit.Style().TextColor)
        .Object()
        .AddComponent<LocalizedTextLabel>(NpcMerchantShopWindowTemplate::SellHintKey);
}

} // namespace

Utils::ObjectTemplate NpcMerchantShopWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                           const UiAnimationSettings& animations)
{
    // The animation settings are copied into the callable, which runs after Build has returned.
    // The catalog is kept as a bare pointer and must live as long as the callable is used.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed = kit.BuildFramed<NpcMerchantShopWindow>(
            parent, GlobalEnums::WindowType::NpcMerchantShopWindow, FrameSize, animations, FramePosition);
        Engine::GameObject& frame = *framed.Frame;
        kit.BuildTitle(kit.BuildRibbon(frame)).Object().AddComponent<LocalizedTextLabel>(TitleKey);

        Engine::GameObject& buyPage = Page(kit, frame, "BuyPage");
        Engine::GameObject& sellPage = Page(kit, frame, "SellPage");
        Engine::GameObject& tabs =
            WindowKit::Place(frame, "Tabs", {0.5f, 0}, {0.5f, 0}, {900, 100}, {0, TabsY});
        auto buyLook = TabButton(kit, tabs, -220, "btn_buy", buyPage);
        auto sellLook = TabButton(kit, tabs, 220, "btn_sell", sellPage);
        sellLook.TabButton->Object().AddComponent<TutorialTargetRectTransform>(
            TutorialTargetType::MerchantShopSellTab);
        // Starts under the buy tab at -220. Its centre lies 8 below the strip's bottom edge, so in
        // the frame it spans 253 to 263, between the strip's end at 250 and the pages at 270.
        Engine::GameObject& selector =
            WindowKit::Place(tabs, "Selector", {0.5f, 1}, {0.5f, 0.5f}, {380, 10}, {-220, 8});
        kit.AddImage(selector, "ui_white", Engine::Color::White()).SetColor(style.GoldColor);

        // The component is added through the look's button first, because SetTabParts then takes
        // the look by move and buyLook must not be read after that. The sell tab follows the same
        // order.
        auto& buy = buyLook.TabButton->Object().AddComponent<MerchantShopBuyTab>();
        buy.SetTabParts(std::move(buyLook));
        buy.SetParts(BuyPage(kit, buyPage));
        SellPage(kit, sellPage);
        auto& sell = sellLook.TabButton->Object().AddComponent<MerchantShopSellTab>();
        sell.SetTabParts(std::move(sellLook));
        sell.SetSellableCardTypes(
            {CardType::Weapon, CardType::Armor, CardType::Potion, CardType::Spell, CardType::Junk});

        // Made after both tabs, since it is given their addresses along with the selector bar.
        auto& controller = frame.AddComponent<MerchantShopWindowTabController>();
        controller.SetParts({&buy, &sell, &selector.Transform(), 0.2f});

        NpcMerchantShopWindow::Parts parts;
        const auto close = kit.BuildButton(frame, "BtnClose", style.PrimaryButton, 0);
        close.Label->Object().AddComponent<LocalizedTextLabel>("btn_leave");
        parts.CloseButton = close.Button;
        parts.TabController = &controller;
        // SetParts binds the close click at once, so the button has to be in the parts by now.
        framed.Root->GetComponent<NpcMerchantShopWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
