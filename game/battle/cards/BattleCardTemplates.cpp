#include "game/battle/cards/BattleCardTemplates.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardMemory.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/ui/UiArt.h"

namespace Cindervault::GameLogic::Cards
{

namespace
{

using GlobalEnums::CardMemorySubtype;

constexpr float W = CardViewTemplate::Width;
constexpr Engine::Color NumberColor{1.0f, 0.96f, 0.88f, 1};

// Places a child by its top-left corner in the card's frame.
Engine::GameObject& At(Engine::GameObject& parent, const std::string& name, float x, float y, float w,
                       float h)
{
    Engine::GameObject& child = parent.CreateChild(name);
    child.Transform().SetAnchors({0, 0}, {0, 0});
    child.Transform().SetPivot({0, 0});
    child.Transform().SetAnchoredPosition({x, y});
    child.Transform().SetSizeDelta({w, h});
    return child;
}

Engine::Image& Picture(Engine::GameObject& object, Engine::AssetCatalog* catalog, const std::string& key,
                       Engine::Color fallback)
{
    auto& image = object.AddComponent<Engine::Image>();
    UI::UiArt::Apply(image, catalog, key, fallback);
    image.SetRaycastTarget(false);
    return image;
}

Engine::Text& Label(Engine::GameObject& object, float size, Engine::Color color = NumberColor)
{
    auto& text = object.AddComponent<Engine::Text>();
    text.SetFontSize(size);
    text.SetStyle(Engine::FontStyle::Bold);
    text.SetColor(color);
    text.SetAlignment(Engine::TextAlignment::Center);
    text.SetRaycastTarget(false);
    return text;
}

// A cost marker down the art's left edge: the attribute's badge with its short name and the amount.
Engine::GameObject& CostMarker(Engine::GameObject& front, Engine::AssetCatalog* catalog,
                               const std::string& name, float y, const std::string& badgeKey,
                               Engine::Color fallback, Engine::Text*& text)
{
    Engine::GameObject& marker = At(front, name, 10, y, 112, 38);
    Picture(marker, catalog, badgeKey, fallback);
    text = &Label(At(marker, "Value", 4, 4, 104, 30), 19);
    marker.SetActive(false);
    return marker;
}

// The kinds' badge colours: a warm red for attacks, steel for defence, gold for buffs, violet for curses,
// green for restoring cards.
std::map<CardMemorySubtype, CardColorByRarityItem> TypeColors()
{
    auto item = [](Engine::Color back, Engine::Color glow) {
        return CardColorByRarityItem{back, glow, back};
    };
    return {
        {CardMemorySubtype::None, item({0.30f, 0.27f, 0.24f, 1}, {0.45f, 0.41f, 0.36f, 1})},
        {CardMemorySubtype::Attack, item({0.58f, 0.14f, 0.10f, 1}, {0.86f, 0.32f, 0.18f, 1})},
        {CardMemorySubtype::Defence, item({0.18f, 0.30f, 0.50f, 1}, {0.40f, 0.58f, 0.82f, 1})},
        {CardMemorySubtype::Buff, item({0.60f, 0.44f, 0.10f, 1}, {0.92f, 0.74f, 0.26f, 1})},
        {CardMemorySubtype::Debuff, item({0.38f, 0.16f, 0.50f, 1}, {0.62f, 0.36f, 0.80f, 1})},
        {CardMemorySubtype::Restorative, item({0.16f, 0.44f, 0.22f, 1}, {0.38f, 0.74f, 0.42f, 1})},
    };
}

} // namespace

Engine::GameObject& BattleCardTemplates::BuildMemory(Engine::GameObject& parent,
                                                     Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root =
        CardViewTemplate::Build<CardMemory>(parent, GlobalEnums::CardType::Memory, catalog);
    auto& card = *root.GetComponent<CardMemory>();
    Engine::GameObject& front = *card.CardForeground();
    CardMemory::MemoryWidgets widgets;

    // The kind across the top of the art, the chance at its right, the consumable mark at its left.
    Engine::GameObject& type = At(front, "Kind", W / 2 - 66, 12, 132, 36);
    widgets.TypeBack = &Picture(type, catalog, "", {0.30f, 0.27f, 0.24f, 1});
    Engine::GameObject& typeGlow = At(type, "Glow", 4, 4, 124, 28);
    widgets.TypeInnerBack = &Picture(typeGlow, catalog, "", {0.45f, 0.41f, 0.36f, 1});
    widgets.TypeText = &Label(At(type, "Name", 0, 3, 132, 30), 18);

    Engine::GameObject& chance = At(front, "Chance", W - 86, 12, 76, 36);
    Picture(chance, catalog, "ui_badge_count", {0.10f, 0.08f, 0.08f, 0.85f});
    widgets.ChanceText = &Label(At(chance, "Value", 0, 3, 76, 30), 19, {0.98f, 0.88f, 0.55f, 1});
    widgets.ChanceContainer = &chance;

    Engine::GameObject& consumable = At(front, "Consumable", 10, 12, 36, 36);
    Picture(consumable, catalog, "ui_badge_level", {0.72f, 0.52f, 0.16f, 1});
    consumable.SetActive(false);
    widgets.ConsumableContainer = &consumable;

    widgets.HpCostContainer = &CostMarker(front, catalog, "HealthCost", 58, "ui_badge_health",
                                          {0.62f, 0.12f, 0.12f, 0.92f}, widgets.HpCostText);
    widgets.ManaCostContainer = &CostMarker(front, catalog, "ManaCost", 100, "ui_badge_mana",
                                            {0.14f, 0.26f, 0.62f, 0.92f}, widgets.ManaCostText);
    widgets.EnergyCostContainer = &CostMarker(front, catalog, "EnergyCost", 142, "ui_badge_energy",
                                              {0.62f, 0.50f, 0.10f, 0.92f}, widgets.EnergyCostText);

    card.SetMemoryWidgets(widgets);
    CardMemory::Settings settings;
    settings.TypeColors = TypeColors();
    card.SetSettings(std::move(settings));
    return root;
}

void BattleCardTemplates::Register(Engine::AssetCatalog& catalog)
{
    Engine::AssetCatalog* catalogPtr = &catalog;
    catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
        CardViewTemplate::TemplateKey(GlobalEnums::CardType::Memory),
        [catalogPtr](Engine::GameObject& parent) -> Engine::GameObject&
        { return BuildMemory(parent, catalogPtr); });
}

} // namespace Cindervault::GameLogic::Cards
