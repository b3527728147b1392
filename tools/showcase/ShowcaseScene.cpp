#include "tools/showcase/ShowcaseScene.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CardsConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/foundation/EnumReflection.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace Cindervault::Showcase
{

namespace
{

using Engine::Color;
using Engine::GameObject;
using Engine::RectF;
using Engine::Vec2;

// A weapon of a rarity above common at a level past the first, so that the title carries its level and the
// rarity overlay shows more than one gem; and the first battle card, whose description has a number in it.
constexpr int WeaponCardId = 1022;
constexpr int MemoryCardId = 1;
constexpr const char* WindowTitleKey = "label_merchant_shop_cards_not_taken_title";
constexpr const char* WindowDescKey = "label_merchant_shop_cards_not_taken_desc";

// The card's art sheet is 288 x 400; at 1.375 of it, two cards stand side by side on the 1080-wide canvas
// with room to breathe and their texts stay readable on a phone.
constexpr float CardScale = 1.375f;
constexpr Vec2 CardSheet{288, 400};
constexpr RectF ArtWindow{16, 20, 256, 360};
// The dark name plate at the foot of every frame, inside its gold rim.
constexpr RectF NamePlate{26, 328, 236, 50};
// Badges on the art's upper left (attack, cost) and the number inside the ring.
constexpr RectF CornerBadge{20, 26, 70, 70};
constexpr RectF CornerBadgeNumber{28, 44, 54, 34};

// Both cards' descriptions start at one height, below the weapon's price.
constexpr float DescriptionTop = CardSheet.Y * CardScale + 100;
constexpr float DescriptionHeight = 212;

constexpr Color TitleColor{0.98f, 0.86f, 0.60f, 1};
constexpr Color BodyColor{0.93f, 0.90f, 0.84f, 1};
constexpr Color ButtonTextColor{1, 0.97f, 0.90f, 1};

RectF Scaled(RectF sheetRect, Vec2 topLeft)
{
    return {topLeft.X + sheetRect.X * CardScale, topLeft.Y + sheetRect.Y * CardScale, sheetRect.W * CardScale,
            sheetRect.H * CardScale};
}

GameObject& Place(GameObject& parent, const std::string& name, RectF rect)
{
    GameObject& child = parent.CreateChild(name);
    auto& transform = child.Transform();
    transform.SetAnchors({0, 0}, {0, 0});
    transform.SetPivot({0, 0});
    transform.SetAnchoredPosition({rect.X, rect.Y});
    transform.SetSizeDelta({rect.W, rect.H});
    return child;
}

Engine::Image& AddImage(Engine::Application& app, GameObject& parent, const std::string& name,
                        const std::string& spriteKey, RectF rect)
{
    auto& image = Place(parent, name, rect).AddComponent<Engine::Image>();
    const Engine::Sprite sprite = app.Catalog().GetSprite(spriteKey);
    if (sprite.IsValid())
        image.SetSprite(sprite);
    if (sprite.IsSliced())
        image.SetType(Engine::Image::ImageType::Sliced);
    image.SetRaycastTarget(false);
    return image;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::string ShowcaseScene::TextOf(const std::string& key) const
{
    std::string text = _localization.GetText(key);
    // An empty text would pass for a label that fits; the showcase exists to catch it.
    if (text.empty())
        Engine::Log::Error("Text {} has nothing in {}", key, _localization.CurrentLanguageID());
    return text;
}

// A long title wraps after its comma, never between the level's label and its number.
std::string ShowcaseScene::LevelledTitle(const std::string& imageKey, int level) const
{
    return fmt::format("{}, {}\u00A0{}", TextOf(imageKey + "_title"), TextOf("label_level_short"), level);
}

Engine::Text& ShowcaseScene::AddLabel(GameObject& parent, const std::string& name, const std::string& text,
                                      RectF box, float minSize, float maxSize, bool wrap)
{
    auto& label = Place(parent, name, box).AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(maxSize);
    label.SetAutoSize(true, minSize, maxSize);
    label.SetWrap(wrap);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetColor(BodyColor);
    label.SetRaycastTarget(false);
    _labels.push_back({name, &label, minSize});
    return label;
}

void ShowcaseScene::Build(Engine::Application& app)
{
    _labels.clear();
    // The tables are class-wide; loading them again per language keeps every run independent of the last.
    _localization.Configure();
    _localization.SetLanguageId(app.Language());
    _cards.Configure();

    app.SetClearColor({0.05f, 0.04f, 0.06f, 1});
    GameObject& root = app.CreateCanvas("ShowcaseCanvas").Object();

    GameObject& background = root.CreateChild("RoomBackground");
    background.Transform().Stretch();
    auto& room = background.AddComponent<Engine::Image>();
    room.SetSprite(app.Catalog().GetSprite("room_back_default_1"));
    room.SetRaycastTarget(false);

    // The room is dimmed as behind a popup; the cards stay above the dimmer so they can be judged too.
    auto& dimmer = AddImage(app, root, "Dimmer", "ui_white", {0, 0, 1080, 1920});
    dimmer.SetColor({0, 0, 0, 0.35f});

    BuildWeaponCard(app, root, {100, 70});
    BuildMemoryCard(app, root, {584, 70});

    BuildWindow(app, root, {70, 1000, 940, 720});
}

void ShowcaseScene::BuildWeaponCard(Engine::Application& app, GameObject& root, Vec2 topLeft)
{
    const auto* row = _cards.GetCardConfig<Storages::Datas::CardWeaponConfigData>(
        GlobalEnums::CardType::Weapon, WeaponCardId);
    if (!row)
        throw std::runtime_error(fmt::format("Weapon card {} is not in the tables", WeaponCardId));

    GameObject& card = Place(root, "WeaponCard", Scaled({0, 0, CardSheet.X, CardSheet.Y}, topLeft));
    const Vec2 origin{0, 0};
    AddImage(app, card, "Art", "card_" + row->image_key, Scaled(ArtWindow, origin));
    AddImage(app, card, "Frame", "card_frame_Weapon", Scaled({0, 0, CardSheet.X, CardSheet.Y}, origin));
    AddImage(app, card, "Rarity", "rarity_frame_" + GlobalEnums::ToString(row->rarity_type),
             Scaled({0, 0, CardSheet.X, CardSheet.Y}, origin));

    const std::string title = LevelledTitle(row->image_key, row->level);
    RectF plate = Scaled(NamePlate, origin);
    AddLabel(card, "WeaponTitle", "<b>" + title + "</b>", plate, 18, 32, true).SetColor(TitleColor);

    // The attack badge on the art's upper left, as on a card in the hand.
    AddImage(app, card, "AttackBadge", "ui_badge_attack", Scaled(CornerBadge, origin));
    AddLabel(card, "WeaponAttack", "<b>" + row->atk + "</b>", Scaled(CornerBadgeNumber, origin), 16, 28,
             false);

    // The price pill sits just under the card: over the foot it would hide the rarity gems.
    RectF badge{CardSheet.X * CardScale / 2 - 110, CardSheet.Y * CardScale + 14, 220, 72};
    AddImage(app, card, "PriceBadge", "ui_price_badge", badge);
    AddImage(app, card, "PriceIcon", "icon_price_Gold", {badge.X + 14, badge.Y + 9, 54, 54});
    AddLabel(card, "WeaponPrice", "<b>" + row->price + "</b>", {badge.X + 74, badge.Y + 8, 128, 56}, 20, 36,
             false)
        .SetColor(TitleColor);

    RectF panel{-10, DescriptionTop, CardSheet.X * CardScale + 20, DescriptionHeight};
    AddImage(app, card, "DescriptionPanel", "ui_tooltip", panel);
    AddLabel(card, "WeaponDesc", TextOf(row->image_key + "_desc"),
             {panel.X + 22, panel.Y + 18, panel.W - 44, panel.H - 36}, 20, 32, true);
}

void ShowcaseScene::BuildMemoryCard(Engine::Application& app, GameObject& root, Vec2 topLeft)
{
    const auto* row = _cards.GetCardConfig<Storages::Datas::CardMemoryConfigData>(
        GlobalEnums::CardType::Memory, MemoryCardId);
    if (!row)
        throw std::runtime_error(fmt::format("Battle card {} is not in the tables", MemoryCardId));

    GameObject& card = Place(root, "MemoryCard", Scaled({0, 0, CardSheet.X, CardSheet.Y}, topLeft));
    const Vec2 origin{0, 0};
    AddImage(app, card, "Art", "card_" + row->image_key, Scaled(ArtWindow, origin));
    AddImage(app, card, "Frame", "card_frame_Memory", Scaled({0, 0, CardSheet.X, CardSheet.Y}, origin));

    const std::string title = LevelledTitle(row->image_key, row->level);
    AddLabel(card, "MemoryTitle", "<b>" + title + "</b>", Scaled(NamePlate, origin), 18, 32, true)
        .SetColor(TitleColor);

    if (!row->cost_info.empty())
    {
        const auto& cost = row->cost_info.front();
        std::string attribute = GlobalEnums::ToString(cost.attribute_type);
        for (char& c : attribute)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        AddImage(app, card, "CostBadge", "ui_badge_" + attribute, Scaled(CornerBadge, origin));
        AddLabel(card, "MemoryCost", "<b>" + cost.attribute_value + "</b>", Scaled(CornerBadgeNumber, origin),
                 16, 28, false);
    }
    RectF chance = Scaled({196, 34, 76, 36}, origin);
    AddImage(app, card, "ChancePill", "ui_tooltip", chance);
    AddLabel(card, "MemoryChance", fmt::format("<b>{}%</b>", row->trigger_chance), chance, 16, 28, false)
        .SetColor(TitleColor);

    // A sample hit stands in for the damage the hero's attack would give.
    std::string desc = TextOf(row->image_key + "_desc");
    desc = ReplaceAll(std::move(desc), "{0}", "1");
    desc = ReplaceAll(std::move(desc), "{1}", "12");
    RectF panel{-10, DescriptionTop, CardSheet.X * CardScale + 20, DescriptionHeight};
    AddImage(app, card, "DescriptionPanel", "ui_tooltip", panel);
    AddLabel(card, "MemoryDesc", desc, {panel.X + 22, panel.Y + 18, panel.W - 44, panel.H - 36}, 20, 32,
             true);
}

void ShowcaseScene::BuildWindow(Engine::Application& app, GameObject& root, RectF rect)
{
    GameObject& window = Place(root, "ConfirmationWindow", rect);
    AddImage(app, window, "Frame", "ui_window_frame", {0, 0, rect.W, rect.H});

    RectF ribbon{90, -36, rect.W - 180, 150};
    AddImage(app, window, "TitleRibbon", "ui_ribbon", ribbon);
    AddLabel(window, "WindowTitle", "<b>" + TextOf(WindowTitleKey) + "</b>",
             {ribbon.X + 70, ribbon.Y + 22, ribbon.W - 140, 84}, 28, 50, false)
        .SetColor(TitleColor);

    AddLabel(window, "WindowDesc", TextOf(WindowDescKey), {80, 170, rect.W - 160, 260}, 26, 40, true);
    AddImage(app, window, "Divider", "ui_divider", {rect.W / 2 - 300, 450, 600, 24});

    const float buttonWidth = 360;
    const float buttonTop = rect.H - 210;
    const float gap = 40;
    const float left = (rect.W - 2 * buttonWidth - gap) / 2;
    struct ButtonLook
    {
        const char* Name;
        const char* Sprite;
        const char* Key;
    };
    const ButtonLook buttons[] = {{"ConfirmButton", "ui_button_confirm_normal", "btn_confirm"},
                                  {"CancelButton", "ui_button_secondary_normal", "btn_cancel"}};
    float x = left;
    for (const ButtonLook& look : buttons)
    {
        auto& image = AddImage(app, window, look.Name, look.Sprite, {x, buttonTop, buttonWidth, 130});
        image.SetRaycastTarget(true);
        auto& button = image.Object().AddComponent<Engine::Button>();
        button.SetTargetGraphic(&image);
        AddLabel(image.Object(), std::string(look.Name) + "Label", "<b>" + TextOf(look.Key) + "</b>",
                 {36, 18, buttonWidth - 72, 86}, 26, 46, false)
            .SetColor(ButtonTextColor);
        x += buttonWidth + gap;
    }
}

std::vector<LabelReport> ShowcaseScene::Reports() const
{
    std::vector<LabelReport> reports;
    for (const TrackedLabel& tracked : _labels)
    {
        const Engine::TextLayoutResult& layout = tracked.Label->TextInfo();
        reports.push_back({tracked.Name, tracked.Label->GetText(), layout.FontSize, tracked.MinSize,
                           static_cast<int>(layout.Lines.size()), layout.Fits});
    }
    return reports;
}

} // namespace Cindervault::Showcase
