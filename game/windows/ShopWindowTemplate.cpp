/*
 * Assembles the shop's object tree and returns it as a function that makes one window per call.
 * The function lays out the frame, the two counters and a scroll list, then fills the list from
 * top to bottom: a title row for each section, followed by rows of three cards. OfferCard makes
 * the common look of a card and returns pointers into it, from which the caller sets up the chest,
 * gold or crystal component. Cards, section titles and controls are gathered in one Parts value,
 * handed to ShopWindow at the very end.
 */
#include "game/windows/ShopWindowTemplate.h"

#include "engine/ui/LayoutElement.h"
#include "game/battle/effects/AnimationTarget.h"
#include "game/hud/TopPlayerResourceBars.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/kit/WindowKit.h"
#include "game/windows/ShopCardChest.h"
#include "game/windows/ShopCardCrystals.h"
#include "game/windows/ShopCardGold.h"
#include "game/windows/ShopWindow.h"

namespace Cindervault::UI
{

namespace
{

using Effects = GameLogic::Effects::AnimationTargetType;
using Utils::Modules::PurchaseProductType;

constexpr Engine::Vec2 FrameSize{1000, 1760};
// Three cards and two gaps take 3 * 290 + 2 * 20 = 910, which fits the frame's 1000. A wider card
// or a fourth one needs this sum checked again.
constexpr Engine::Vec2 CardSize{290, 400};
constexpr float CardGap = 20;
// The card's 400 plus 10 above it, where OfferCard places it, and 10 left below.
constexpr float RowHeight = 420;
constexpr float SectionTitleHeight = 86;
// The gap given to every gold and crystal card for the icons that fly from it.
constexpr float ParticleIntervalStep = 0.12f;

// What the shop sells. The chests are the level-free ones of "Cards_Chests"; the packs give more gold per
// crystal than the gold purchase's rate, and the crystal amounts are the store's packs.
struct ChestOffer
{
    // Passed on to the chest component as the offer's id; the picture and name are listed
    // separately and have to be kept in step with it.
    int ChestCardId;
    const char* Picture;
    const char* NameKey;
    // Picks the icon, button art and label of the card as well as the way it is paid. The ad chest
    // below has a crystal price of 0.
    bool IsAd;
    int CrystalsPrice;
};
constexpr ChestOffer Chests[] = {
    {1, "card_chest_wooden", "card_chest_type_wooden_chest", true, 0},
    {2, "card_chest_silver", "card_chest_type_silver_chest", false, 30},
    {3, "card_chest_golden", "card_chest_type_golden_chest", false, 80},
};
struct GoldOffer
{
    int CrystalsPrice;
    // Text rather than a number, already shortened as in "3.5K", so it can't be used for sums as
    // it stands.
    const char* Gold;
};
constexpr GoldOffer GoldPacks[] = {{10, "600"}, {50, "3.5K"}, {120, "10K"}};
// In the list's order; what each grants is the store's settings (assets/scene/services.json).
constexpr PurchaseProductType CrystalPacks[] = {
    PurchaseProductType::CrystalsExtraSmall, PurchaseProductType::CrystalsSmall,
    PurchaseProductType::CrystalsMedium,     PurchaseProductType::CrystalsMediumLarge,
    PurchaseProductType::CrystalsLarge,      PurchaseProductType::CrystalsExtraLarge,
};

// Adds a full-width row to the list. Minimum and preferred height are the same, so the layout has
// no room to squeeze the row when the content is long.
Engine::GameObject& ListRow(Engine::GameObject& content, const char* name, float height)
{
    Engine::GameObject& row = content.CreateChild(name);
    row.Transform().SetSizeDelta({0, height});
    auto& layout = row.AddComponent<Engine::LayoutElement>();
    layout.SetPreferredHeight(height);
    layout.SetMinHeight(height);
    return row;
}

Engine::RectTransform& SectionTitle(const WindowKit& kit, Engine::GameObject& content, const char* name,
                                    const char* key)
{
    Engine::GameObject& row = ListRow(content, name, SectionTitleHeight);
    Engine::GameObject& band = row.CreateChild("Band");
    band.Transform().Stretch();
    // Leaves 14 units free above the band, which parts it from the cards before it: 86 - 14 = 72
    // remain for the band.
    band.Transform().SetOffsetMin({0, 14});
    kit.AddImage(band, kit.Style().Badge);
    Engine::GameObject& label = band.CreateChild("Text");
    label.Transform().Stretch();
    WindowKit::AddFittingText(label, 44, Engine::FontStyle::Bold, kit.Style().GoldColor)
        .Object()
        .AddComponent<LocalizedTextLabel>(key);
    return row.Transform();
}

// Centres the cards around the middle of the row. For three cards the step is 310, giving -310, 0
// and 310; an even count would leave the middle empty.
float CardX(int index, int count)
{
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * (CardSize.X + CardGap);
}

// Pointers into a card that the scene tree owns. They serve only to wire the card up while
// building and are good as long as the card exists.
struct CardParts
{
    Engine::GameObject* Card = nullptr;
    Engine::Button* Buy = nullptr;
    Engine::Text* Price = nullptr;
    Engine::Text* Value = nullptr;
    Engine::RectTransform* ParticleStart = nullptr;
};

// One offer: its picture, what it gives, and the buy button with the price on it.
CardParts OfferCard(const WindowKit& kit, Engine::GameObject& row, const char* name, float x,
                    const char* picture, const char* priceIcon, WindowStyle::Art buttonArt)
{
    const WindowStyle& style = kit.Style();
    CardParts parts;
    Engine::GameObject& card = WindowKit::Place(row, name, {0.5f, 0}, {0.5f, 0}, CardSize, {x, 10});
    kit.AddImage(card, style.Panel);
    parts.Card = &card;
    // Down the 400 of the card the picture takes 24 to 214, the value 214 to 278 and the button
    // 286 to 386. Making one of them taller pushes it into the next.
    Engine::GameObject& icon = WindowKit::Place(card, "Icon", {0.5f, 0}, {0.5f, 0}, {190, 190}, {0, 24});
    kit.AddImage(icon, picture, Engine::Color::White());
    // The flying icons set out from the picture, not from the middle of the card.
    parts.ParticleStart = &icon.Transform();
    parts.Value =
        &WindowKit::AddFittingText(WindowKit::Place(card, "Value", {0.5f, 0}, {0.5f, 0}, {270, 64}, {0, 214}),
                                   42, Engine::FontStyle::Bold, style.TitleColor);

    Engine::GameObject& button = WindowKit::Place(card, "BtnBuy", {0.5f, 1}, {0.5f, 1}, {250, 100}, {0, -14});
    auto& back = kit.AddImage(button, buttonArt, true);
    parts.Buy = &button.AddComponent<Engine::Button>();
    parts.Buy->SetTargetGraphic(&back);
    float textX = 0;
    if (priceIcon)
    {
        kit.AddImage(WindowKit::Place(button, "PriceIcon", {0, 0.5f}, {0, 0.5f}, {56, 56}, {22, 0}),
                     priceIcon, style.GoldColor);
        // The price icon covers 22 to 78 of the 250 wide button. Shifted by 36, the 150 wide label
        // runs from 86 to 236 and stays clear of it; without an icon the label is centred and may
        // be 220 wide.
        textX = 36;
    }
    parts.Price = &WindowKit::AddFittingText(WindowKit::Place(button, "Price", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                              {priceIcon ? 150.0f : 220.0f, 80}, {textX, 0}),
                                             40, Engine::FontStyle::Bold, style.TextColor);
    parts.Price->SetWrap(false);
    return parts;
}

// Makes one resource counter and hands its label back through the text reference, for the caller
// to give to the resource bars.
Engine::GameObject& Counter(const WindowKit& kit, Engine::GameObject& parent, const char* name,
                            const char* icon, float x, Effects target, Engine::Text*& text)
{
    Engine::GameObject& row = WindowKit::Place(parent, name, {0.5f, 0}, {0.5f, 0}, {330, 72}, {x, 0});
    kit.AddImage(row, kit.Style().Badge);
    Engine::GameObject& glyph = WindowKit::Place(row, "Icon", {0, 0.5f}, {0, 0.5f}, {60, 60}, {8, 0});
    kit.AddImage(glyph, icon, kit.Style().GoldColor);
    // The target sits on the glyph, so arriving icons land on the picture and not in the middle of
    // the counter.
    glyph.AddComponent<GameLogic::Effects::AnimationTarget>(target);
    text = &WindowKit::AddText(WindowKit::Place(row, "Text", {0, 0.5f}, {0, 0.5f}, {240, 72}, {80, 0}), 40,
                               Engine::FontStyle::Bold, kit.Style().TextColor, Engine::TextAlignment::Left);
    text->SetWrap(false);
    // Wrapping is off, so a long amount shrinks from 40 down to 22 instead of breaking into a
    // second line.
    text->SetAutoSize(true, 22, 40);
    return row;
}

} // namespace

Utils::ObjectTemplate ShopWindowTemplate::Build(Engine::AssetCatalog* catalog,
                                                const UiAnimationSettings& animations)
{
    // The function runs later than Build, so the settings are copied into it. The catalog is kept
    // as a pointer and must outlive the function.
    return [catalog, animations](Engine::GameObject& parent) -> Engine::GameObject&
    {
        const WindowKit kit(catalog);
        const WindowStyle& style = kit.Style();
        const auto framed =
            kit.BuildFramed<ShopWindow>(parent, GlobalEnums::WindowType::ShopWindow, FrameSize, animations);
        Engine::GameObject& frame = *framed.Frame;
        kit.BuildTitle(kit.BuildRibbon(frame)).Object().AddComponent<LocalizedTextLabel>(TitleKey);
        ShopWindow::Parts parts;
        // Taken from the root, so ShopWindow's fade and input switch reach the whole window and
        // not just the list.
        parts.FadeGroup = framed.Root->GetComponent<Engine::CanvasGroup>();

        // The shop's own counters: the packs' coins and crystals fly here, over the shop.
        Engine::GameObject& header =
            WindowKit::Place(frame, "Resources", {0.5f, 0}, {0.5f, 0}, {700, 72}, {0, 168});
        Engine::Text* goldText = nullptr;
        Engine::Text* crystalsText = nullptr;
        // Each counter is 330 wide, so centres at -175 and 175 cover -340 to -10 and 10 to 340: a
        // gap of 20 within the 700 of the header.
        Counter(kit, header, "Gold", "icon_price_Gold", -175, Effects::ShopGoldBar, goldText);
        Counter(kit, header, "Crystals", "icon_price_Crystals", 175, Effects::ShopCrystalsBar, crystalsText);
        // Only gold and crystals have a counter here; the other two slots stay null.
        header.AddComponent<TopPlayerResourceBars>().SetParts({goldText, crystalsText, nullptr, nullptr});

        const auto list = kit.BuildScrollList(frame, {40, 262}, {40, 210}, 6);
        parts.Scroll = list.Scroll;
        Engine::GameObject& content = *list.Content;

        // Adds a title and records it as the scroll target for its section. The zero offset brings
        // the title itself to the top of the view. It has to be called before the section's rows
        // are added, since the list follows creation order.
        auto section = [&](ShopWindowScrollTarget target, const char* name, const char* key) {
            parts.ScrollSections.push_back({target, &SectionTitle(kit, content, name, key), {0, 0}});
        };

        section(ShopWindowScrollTarget::ChestsSection, "ChestsTitle", ChestsSectionKey);
        Engine::GameObject& chests = ListRow(content, "Chests", RowHeight);
        // The 3 stands for both the length of the offer table and the count given to CardX; they
        // have to change together.
        for (int i = 0; i < 3; ++i)
        {
            const ChestOffer& offer = Chests[i];
            const CardParts card = OfferCard(kit, chests, "Chest", CardX(i, 3), offer.Picture,
                                             offer.IsAd ? "icon_icon_ad" : "icon_price_Crystals",
                                             offer.IsAd ? style.SecondaryButton : style.ConfirmButton);
            // A chest has no amount to show, so its name takes the place of the value.
            card.Value->Object().AddComponent<LocalizedTextLabel>(offer.NameKey);
            Engine::GameObject* dot = nullptr;
            if (offer.IsAd)
            {
                card.Price->Object().AddComponent<LocalizedTextLabel>(WatchAdKey);
                // Centred 14 units in and 14 down from the card's top right corner. Paid chests
                // pass a null dot on to their component.
                dot =
                    &WindowKit::Place(*card.Card, "Notification", {1, 0}, {0.5f, 0.5f}, {44, 44}, {-14, 14});
                kit.AddImage(*dot, "ui_notification_dot", {0.95f, 0.2f, 0.15f, 1});
            }
            auto& chest = card.Card->AddComponent<ShopCardChest>();
            chest.SetBuyButton(card.Buy);
            chest.SetOffer({offer.ChestCardId, offer.IsAd, offer.CrystalsPrice}, {card.Price, dot});
            parts.ShopButtons.push_back(&chest);
        }

        section(ShopWindowScrollTarget::GoldSection, "GoldTitle", GoldSectionKey);
        Engine::GameObject& gold = ListRow(content, "Gold", RowHeight);
        for (int i = 0; i < 3; ++i)
        {
            const CardParts card = OfferCard(kit, gold, "GoldPack", CardX(i, 3), "icon_resource_Gold",
                                             "icon_price_Crystals", style.ConfirmButton);
            auto& pack = card.Card->AddComponent<ShopCardGold>();
            pack.SetBuyButton(card.Buy);
            pack.SetOffer({GoldPacks[i].CrystalsPrice, GoldPacks[i].Gold},
                          {card.Price, card.Value, card.ParticleStart, ParticleIntervalStep});
            parts.ShopButtons.push_back(&pack);
        }

        section(ShopWindowScrollTarget::CrystalsSection, "CrystalsTitle", CrystalsSectionKey);
        // Two rows of three cover the six products in order: row 1, card 2 takes index 1 * 3 + 2 =
        // 5, the last one.
        for (int rowIndex = 0; rowIndex < 2; ++rowIndex)
        {
            Engine::GameObject& row = ListRow(content, "Crystals", RowHeight);
            for (int i = 0; i < 3; ++i)
            {
                // A null price icon gives the label the full width of the button, as a store price
                // brings its own currency text.
                const CardParts card = OfferCard(kit, row, "CrystalsPack", CardX(i, 3),
                                                 "icon_resource_Crystals", nullptr, style.GoldButton);
                // The store's price replaces this once the store has answered.
                card.Price->SetText("---");
                auto& pack = card.Card->AddComponent<ShopCardCrystals>();
                pack.SetBuyButton(card.Buy);
                // Only the product is named here; no amount or price is fixed in this template.
                pack.SetOffer({CrystalPacks[rowIndex * 3 + i]},
                              {card.Price, card.Value, card.ParticleStart, ParticleIntervalStep});
                parts.ShopButtons.push_back(&pack);
            }
        }

        const auto close = kit.BuildButton(frame, "BtnClose", style.PrimaryButton, 0);
        close.Label->Object().AddComponent<LocalizedTextLabel>("btn_close");
        parts.BtnClose = close.Button;
        // Comes last because the parts are moved out, and a card added afterwards would never
        // reach the window. SetParts also binds the close button.
        framed.Root->GetComponent<ShopWindow>()->SetParts(std::move(parts));
        return *framed.Root;
    };
}

} // namespace Cindervault::UI
