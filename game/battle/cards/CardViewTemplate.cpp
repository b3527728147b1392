/*
 * Builds the object tree that card kinds share and gathers its parts into the widgets a card
 * component works with. BuildWidgets lays out selection, back and front in that order, puts the
 * price component on its badge and hands the moving parts to the animation controller. Art that
 * depends on the single card, such as picture and rarity, starts on a fallback colour and is
 * filled later. Positions are fixed pixels within a card of 288 by 400.
 */
#include "game/battle/cards/CardViewTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardAnimationController.h"
#include "game/battle/cards/CardFlipScaleAnimation.h"
#include "game/battle/cards/CardPriceContainer.h"
#include "game/battle/cards/CardScaleAnimation.h"
#include "game/foundation/EnumReflection.h"
#include "game/ui/UiArt.h"

namespace Cindervault::GameLogic::Cards
{

namespace
{

constexpr Engine::Color ParchmentColor{0.96f, 0.91f, 0.80f, 1};
constexpr Engine::Color InkColor{0.78f, 0.72f, 0.62f, 1};

// Differs from AddLabel in taking the font style; raycasts are off so that taps reach the card's
// button.
Engine::Text& AddText(Engine::GameObject& object, float size, Engine::FontStyle style, Engine::Color color)
{
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(size);
    text.SetStyle(style);
    text.SetColor(color);
    text.SetAlignment(Engine::TextAlignment::Center);
    text.SetRaycastTarget(false);
    return text;
}

// One set of assets for every card, as the shared editor assets would be.
const std::shared_ptr<CardAnimationBase>& SharedScale()
{
    // Created on the first call and then shared by all cards, so the animation must keep no state
    // of a single card.
    static const std::shared_ptr<CardAnimationBase> animation = std::make_shared<CardScaleAnimation>();
    return animation;
}

const std::shared_ptr<CardAnimationBase>& SharedFlipScale()
{
    static const std::shared_ptr<CardAnimationBase> animation = std::make_shared<CardFlipScaleAnimation>();
    return animation;
}

} // namespace

Engine::Image& CardViewTemplate::AddPicture(Engine::GameObject& object, Engine::AssetCatalog* catalog,
                                            const std::string& key, Engine::Color fallback,
                                            bool isRaycastTarget)
{
    auto& image = object.AddComponent<Engine::Image>();
    // The fallback colour stands in where the key has no art. A clear fallback hides the image, a
    // solid one keeps a visible panel.
    UI::UiArt::Apply(image, catalog, key, fallback);
    image.SetRaycastTarget(isRaycastTarget);
    return image;
}

Engine::Text& CardViewTemplate::AddLabel(Engine::GameObject& object, float size, Engine::Color color)
{
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(size);
    text.SetStyle(Engine::FontStyle::Bold);
    text.SetColor(color);
    text.SetAlignment(Engine::TextAlignment::Center);
    text.SetRaycastTarget(false);
    return text;
}

Engine::GameObject& CardViewTemplate::Place(Engine::GameObject& parent, const std::string& name, float x,
                                            float y, float w, float h)
{
    Engine::GameObject& child = parent.CreateChild(name);
    // Anchors and pivot share one corner, so x and y are plain offsets from the parent's top left
    // and resizing the parent does not stretch the child.
    child.Transform().SetAnchors({0, 0}, {0, 0});
    child.Transform().SetPivot({0, 0});
    child.Transform().SetAnchoredPosition({x, y});
    child.Transform().SetSizeDelta({w, h});
    return child;
}

// Register stores the template under this key, so the prefix must match the one used when looking
// a card up.
std::string CardViewTemplate::TemplateKey(GlobalEnums::CardType cardType)
{
    return "template_card_" + GlobalEnums::ToString(cardType);
}

std::string CardViewTemplate::FrameKey(GlobalEnums::CardType cardType)
{
    return "card_frame_" + GlobalEnums::ToString(cardType);
}

std::string CardViewTemplate::RarityKey(GlobalEnums::CardRarityType rarity)
{
    return "rarity_frame_" + GlobalEnums::ToString(rarity);
}

// Expects a root without these components or children, as it adds them without looking for
// existing ones. The card component is added afterwards and receives the returned widgets.
CardBase::Widgets CardViewTemplate::BuildWidgets(Engine::GameObject& root, GlobalEnums::CardType cardType,
                                                 Engine::AssetCatalog* catalog,
                                                 CardAnimationController& animations)
{
    CardBase::Widgets widgets;
    root.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root.Transform().SetSizeDelta({Width, Height});

    // The whole card is the tap target; its image is clear so only the faces show.
    auto& hit = root.AddComponent<Engine::Image>();
    hit.SetColor({0, 0, 0, 0});
    auto& button = root.AddComponent<Engine::Button>();
    // No target graphic is given, so the button has no image to tint and the hit area stays clear.
    button.SetTargetGraphic(nullptr);
    widgets.CardButton = &button;

    // Behind both faces, so the frame shows as a glow around the card's edge.
    Engine::GameObject& selection = Place(root, "Selection", -10, -10, Width + 20, Height + 20);
    widgets.Selection = &AddPicture(selection, catalog, "ui_card_selection", {1, 0.85f, 0.3f, 0.35f});
    selection.SetActive(false);

    Engine::GameObject& back = Place(root, "Back", 0, 0, Width, Height);
    widgets.CardBack = &AddPicture(back, catalog, "card_back_default", {0.20f, 0.12f, 0.10f, 1});
    // A child of the back, so it turns and hides together with it; it starts switched off.
    Engine::GameObject& backFade = Place(back, "BackFade", 0, 0, Width, Height);
    AddPicture(backFade, catalog, "", {0, 0, 0, 0.55f});
    backFade.SetActive(false);

    Engine::GameObject& front = Place(root, "Front", 0, 0, Width, Height);
    // Centred in the card: 16 + 256 leaves 16 at the right, and 20 + 360 leaves 20 at the bottom.
    Engine::GameObject& art = Place(front, "Art", 16, 20, 256, 360);
    widgets.CardImage = &AddPicture(art, catalog, "", {0.10f, 0.08f, 0.08f, 1});
    // Added after the art so that it lies over the picture's edges. The clear fallback keeps the
    // picture visible when the frame has no art.
    AddPicture(Place(front, "Frame", 0, 0, Width, Height), catalog, FrameKey(cardType), {0, 0, 0, 0});
    Engine::GameObject& rarity = Place(front, "Rarity", 0, 0, Width, Height);
    // Stays clear until SetRarity gives it art, so kinds without rarity show nothing here.
    widgets.RarityFrame = &AddPicture(rarity, catalog, "", {0, 0, 0, 0});

    // The frame's name plate covers its lowest 62 px.
    Engine::GameObject& title = Place(front, "Title", 12, Height - 60, Width - 24, 54);
    widgets.CardTitle = &AddText(title, 17, Engine::FontStyle::Bold, ParchmentColor);
    // Runs from 276 to 334, which leaves 6 px above the title and overlaps the lower part of the
    // art.
    Engine::GameObject& desc = Place(front, "Description", 24, Height - 124, Width - 48, 58);
    widgets.CardDesc = &AddText(desc, 15, Engine::FontStyle::Italic, InkColor);

    // Sits in the top right corner: it starts at 176 and ends at 280, 8 px from the edge.
    Engine::GameObject& badge = Place(front, "Price", Width - 112, 8, 104, 44);
    AddPicture(badge, catalog, "ui_price_badge", {0.08f, 0.06f, 0.05f, 0.85f});
    Engine::GameObject& icon = Place(badge, "Icon", 6, 6, 32, 32);
    auto& iconImage = AddPicture(icon, catalog, "", {0, 0, 0, 0});
    // Starts at 40, just past the icon's end at 38, and ends at 100 within the 104 px badge.
    Engine::GameObject& priceLabel = Place(badge, "Value", 40, 4, 60, 36);
    auto& priceText = AddText(priceLabel, 22, Engine::FontStyle::Bold, {1.0f, 0.84f, 0.40f, 1});
    // A price keeps to one line, smaller when it is long ("8.05K"): wrapped, its suffix fell below the badge.
    priceText.SetWrap(false);
    priceText.SetAutoSize(true, 12, 22);
    // The component sits on the badge itself, so switching its object on or off takes background,
    // icon and value along.
    auto& price = badge.AddComponent<CardPriceContainer>();
    price.SetWidgets(&iconImage, &priceText);
    // Hidden by default; CardPriceContainer switches it on when a price is to be shown.
    badge.SetActive(false);
    widgets.PriceContainer = &price;

    // The controller moves these transforms directly, so the root scales the whole card while back
    // and front can turn separately.
    animations.CardRoot = &root.Transform();
    animations.CardBack = &back.Transform();
    animations.CardBackFade = &backFade.Transform();
    animations.CardFront = &front.Transform();
    animations.SetAnimation(CardAnimationType::Scale, SharedScale());
    animations.SetAnimation(CardAnimationType::FlipScale, SharedFlipScale());
    widgets.AnimationController = &animations;
    // Cards rest face up; the pool shows the front of every returned card as well.
    back.SetActive(false);
    return widgets;
}

void CardViewTemplate::SetRarity(const CardBase& card, GlobalEnums::CardRarityType rarity,
                                 Engine::AssetCatalog* catalog)
{
    // Does nothing for a card without a rarity frame. A rarity that has no art turns the overlay
    // clear, so the previous one does not linger on a reused card.
    if (auto* overlay = card.GetWidgets().RarityFrame)
        UI::UiArt::Apply(*overlay, catalog, RarityKey(rarity), {0, 0, 0, 0});
}

} // namespace Cindervault::GameLogic::Cards
