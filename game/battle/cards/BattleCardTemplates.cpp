/*
 * Builds five draggable card kinds by adding each kind's own badges to the front of a shared card
 * view. Register puts one builder per kind into the asset catalogue. Each builder takes the same
 * path: CardViewTemplate::Build makes the root with its card component, the helpers place badges
 * on the foreground, and pointers to those parts are gathered in a widgets struct. The card
 * receives that struct and its colours, and then the root is made draggable. Positions, pictures
 * and starting colours are settled here, while the wording of the labels is left to the cards.
 */
#include "game/battle/cards/BattleCardTemplates.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardArmor.h"
#include "game/battle/cards/CardMemory.h"
#include "game/battle/cards/CardPotion.h"
#include "game/battle/cards/CardSpell.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/battle/cards/CardWeapon.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/ui/UiArt.h"

namespace Cindervault::GameLogic::Cards
{

namespace
{

using GameLogic::DraggableCardController;

using GlobalEnums::CardMemorySubtype;

// Right-aligned and centred badges are reckoned from this width: a badge 112 wide keeps a margin
// of 10 at W - 122, and one 148 wide is centred at W / 2 - 74.
constexpr float W = CardViewTemplate::Width;

// Called with parent, name, x, y, width and height. A call through a function pointer cannot use
// default arguments, so every call spells them all out.
constexpr auto At = &CardViewTemplate::Place;

// A cost marker down the art's left edge: the attribute's badge with its short name and the amount.
Engine::GameObject& CostMarker(Engine::GameObject& front, Engine::AssetCatalog* catalog,
                               const std::string& name, float y, const std::string& badgeKey,
                               Engine::Color fallback, Engine::Text*& text)
{
    // The label inside is inset by 4 on each side: 112 - 8 gives 104 and 38 - 8 gives 30.
    Engine::GameObject& marker = At(front, name, 10, y, 112, 38);
    CardViewTemplate::AddPicture(marker, catalog, badgeKey, fallback);
    text = &CardViewTemplate::AddLabel(At(marker, "Value", 4, 4, 104, 30), 19);
    // Starts hidden. The caller stores the returned marker as the cost's container, through which
    // it can be switched on.
    marker.SetActive(false);
    return marker;
}

// The kinds' badge colours: a warm red for attacks, steel for defence, gold for buffs, violet for curses,
// green for restoring cards.
std::map<CardMemorySubtype, CardColorByRarityItem> TypeColors()
{
    // The first and third colours are the same, so a kind is described by its back and its glow
    // alone.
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

// The value badge under the art: a frame, its inner plate and the value.
template <typename Kind>
typename CardKindLook<Kind>::Widgets ValueBadge(Engine::GameObject& front, Engine::AssetCatalog* catalog,
                                                Engine::Image* innerGlow)
{
    // The glow is made by the caller and only stored here, so that it reaches the card in the same
    // struct as the badge.
    typename CardKindLook<Kind>::Widgets widgets;
    widgets.InnerBackImageGlow = innerGlow;
    // Half of 148 is 74, which centres the badge. The inner plate is inset by 4, and the strip
    // left around it is the visible frame.
    Engine::GameObject& badge = At(front, "Value", W / 2 - 74, 222, 148, 42);
    widgets.ValueBack = &CardViewTemplate::AddPicture(badge, catalog, "", {0.30f, 0.27f, 0.24f, 1});
    Engine::GameObject& inner = At(badge, "Inner", 4, 4, 140, 34);
    widgets.ValueInnerBack = &CardViewTemplate::AddPicture(inner, catalog, "", {0.12f, 0.10f, 0.09f, 1});
    widgets.ValueText = &CardViewTemplate::AddLabel(At(badge, "Text", 0, 5, 148, 32), 21);
    return widgets;
}

// A soft light behind the art, tinted by the card's kind.
Engine::Image* InnerGlow(Engine::GameObject& front)
{
    // Starting at 16 with a width of W - 32 leaves 16 free on the left and on the right.
    Engine::GameObject& glow = At(front, "InnerGlow", 16, 20, W - 32, 200);
    auto& image = CardViewTemplate::AddPicture(glow, nullptr, "", {1, 1, 1, 0.18f});
    // Index 1 leaves a single sibling ahead of the glow. The ones that follow are drawn over it,
    // which is what puts it behind the art.
    glow.SetSiblingIndex(1);
    return &image;
}

// Replaces the glow's own alpha with 0.28, so the opaque colours of the tables can be passed in as
// they are and the glow still lets the card show through. The third colour repeats the back.
CardColorByRarityItem Tint(Engine::Color back, Engine::Color glow)
{
    return CardColorByRarityItem{back, {glow.R, glow.G, glow.B, 0.28f}, back};
}

// Every kind of potion or spell in its own colour, over the card's base colour.
template <typename Kind>
CardKindLook<Kind> KindLook(Engine::Color base, std::initializer_list<std::pair<Kind, Engine::Color>> kinds)
{
    CardKindLook<Kind> look;
    // One colour per kind feeds four tables: the card's tint, the title, the value's frame and its
    // inner plate. A kind missing from the list gets no entry in any of them.
    for (const auto& [kind, color] : kinds)
    {
        look.ColorsByKind[kind] = Tint(base, color);
        look.TitleColors[kind] = {{1.0f, 0.96f, 0.88f, 1}, color};
        look.ValueColors[kind] = color;
        // The inner plate is the same hue at 35 percent: the healing potion's red of 0.78 becomes
        // 0.273, so the plate stays darker than its frame.
        look.ValueInnerColors[kind] = {color.R * 0.35f, color.G * 0.35f, color.B * 0.35f, 1};
    }
    return look;
}

// The dark brown base is common to the potions, and only the colour beside each kind differs. A
// new potion kind needs a line here, because KindLook fills its tables from this list alone.
CardPotion::Look PotionLook()
{
    using GlobalEnums::CardPotionType;
    return KindLook<CardPotionType>({0.20f, 0.12f, 0.10f, 1},
                                    {{CardPotionType::None, {0.45f, 0.41f, 0.36f, 1}},
                                     {CardPotionType::Heal, {0.78f, 0.18f, 0.16f, 1}},
                                     {CardPotionType::Mana, {0.22f, 0.38f, 0.86f, 1}},
                                     {CardPotionType::Energy, {0.90f, 0.70f, 0.16f, 1}},
                                     {CardPotionType::Poison, {0.36f, 0.70f, 0.22f, 1}}});
}

// Goes through KindLook like the potions, so the same rules for tint and darkening apply, here
// over a dark violet base.
CardSpell::Look SpellLook()
{
    using GlobalEnums::CardSpellType;
    return KindLook<CardSpellType>({0.14f, 0.10f, 0.18f, 1},
                                   {{CardSpellType::None, {0.45f, 0.41f, 0.36f, 1}},
                                    {CardSpellType::Damage, {0.92f, 0.42f, 0.12f, 1}},
                                    {CardSpellType::Heal, {0.40f, 0.82f, 0.52f, 1}}});
}

// Every kind built here is dragged: to the monster, the hero, a slot or a counter.
void MakeDraggable(Engine::GameObject& root)
{
    // The group is added first because the controller is constructed with its address. Both sit on
    // the root, the object that holds the whole card.
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    root.AddComponent<DraggableCardController>(&group);
}

// A small named badge: its back, tinted by what it names, and the name.
Engine::GameObject& NameBadge(Engine::GameObject& front, Engine::AssetCatalog* catalog,
                              const std::string& name, float x, float y, Engine::Image*& back,
                              Engine::Text*& text)
{
    // The back and the text go out through the reference parameters so that the card can recolour
    // and rewrite them. The badge itself is returned for a caller that wants to hide it, as
    // EquipmentBadges does with the allowed class.
    Engine::GameObject& badge = At(front, name, x, y, 112, 30);
    back = &CardViewTemplate::AddPicture(badge, catalog, "", {0.30f, 0.27f, 0.24f, 1});
    text = &CardViewTemplate::AddLabel(At(badge, "Name", 0, 3, 112, 26), 16);
    return badge;
}

// A bonus under the art: the attribute's badge and "ATK +12".
Engine::GameObject& BonusBadge(Engine::GameObject& front, Engine::AssetCatalog* catalog,
                               const std::string& name, float x, float w, const std::string& badgeKey,
                               Engine::Color fallback, Engine::Text*& text)
{
    Engine::GameObject& badge = At(front, name, x, 222, w, 42);
    CardViewTemplate::AddPicture(badge, catalog, badgeKey, fallback);
    // The label follows the badge's width: 126 gives 118 and 148 gives 140, with 4 free on either
    // side.
    text = &CardViewTemplate::AddLabel(At(badge, "Value", 4, 5, w - 8, 32), 20);
    return badge;
}

// The part that weapons and armour have in common, so that both are laid out and tinted alike. The
// pointers in the result refer to children of the given front, so they are good only as long as
// those objects exist.
CardEquipmentBadges EquipmentBadges(Engine::GameObject& front, Engine::AssetCatalog* catalog)
{
    using GlobalEnums::CardRarityType;
    using GlobalEnums::PlayerClassType;
    CardEquipmentBadges badges;
    badges.InnerBackImageGlow = InnerGlow(front);
    NameBadge(front, catalog, "Rarity", 10, 12, badges.RarityTypeBack, badges.RarityTypeText);
    Engine::GameObject& allowed = NameBadge(front, catalog, "AllowedClass", W - 122, 58,
                                            badges.AllowedClassBack, badges.AllowedClassText);
    // Off at first, unlike the rarity badge. The container is kept because the back and the text
    // alone would not let the card show the whole badge.
    allowed.SetActive(false);
    badges.AllowedClassContainer = &allowed;
    const std::pair<CardRarityType, Engine::Color> rarities[] = {
        {CardRarityType::None, {0.45f, 0.41f, 0.36f, 1}},
        {CardRarityType::Common, {0.55f, 0.52f, 0.46f, 1}},
        {CardRarityType::Rare, {0.22f, 0.46f, 0.86f, 1}},
        {CardRarityType::Epic, {0.56f, 0.28f, 0.80f, 1}},
        {CardRarityType::Legendary, {0.92f, 0.62f, 0.14f, 1}}};
    // Rarities differ in their glow only: the brown back is the same for each, and Tint thins the
    // listed colour to an alpha of 0.28.
    for (const auto& [rarity, color] : rarities)
        badges.ColorsByRarity[rarity] = Tint({0.18f, 0.13f, 0.10f, 1}, color);
    // These do not pass through Tint, so the class colours stay opaque.
    badges.ColorsByClass = {{PlayerClassType::Any, {0.45f, 0.41f, 0.36f, 1}},
                            {PlayerClassType::Base, {0.50f, 0.46f, 0.40f, 1}},
                            {PlayerClassType::Knight, {0.66f, 0.20f, 0.16f, 1}},
                            {PlayerClassType::Archer, {0.24f, 0.56f, 0.26f, 1}},
                            {PlayerClassType::Wizard, {0.30f, 0.30f, 0.78f, 1}}};
    return badges;
}

} // namespace

// The other builders follow the same order of steps. The card and its foreground are used straight
// away, so CardViewTemplate::Build must have attached the CardMemory component and set its
// foreground by the time it returns.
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
    // The back and the inner plate start in the colours that TypeColors lists for None, so the
    // badge looks neutral until a kind is applied.
    widgets.TypeBack = &CardViewTemplate::AddPicture(type, catalog, "", {0.30f, 0.27f, 0.24f, 1});
    Engine::GameObject& typeGlow = At(type, "Glow", 4, 4, 124, 28);
    widgets.TypeInnerBack = &CardViewTemplate::AddPicture(typeGlow, catalog, "", {0.45f, 0.41f, 0.36f, 1});
    widgets.TypeText = &CardViewTemplate::AddLabel(At(type, "Name", 0, 3, 132, 30), 18);

    // A width of 76 at W - 86 leaves 10 to the right edge, matching the 10 that the consumable
    // mark keeps at the left.
    Engine::GameObject& chance = At(front, "Chance", W - 86, 12, 76, 36);
    CardViewTemplate::AddPicture(chance, catalog, "ui_badge_count", {0.10f, 0.08f, 0.08f, 0.85f});
    widgets.ChanceText =
        &CardViewTemplate::AddLabel(At(chance, "Value", 0, 3, 76, 30), 19, {0.98f, 0.88f, 0.55f, 1});
    widgets.ChanceContainer = &chance;

    Engine::GameObject& consumable = At(front, "Consumable", 10, 12, 36, 36);
    CardViewTemplate::AddPicture(consumable, catalog, "ui_badge_level", {0.72f, 0.52f, 0.16f, 1});
    consumable.SetActive(false);
    widgets.ConsumableContainer = &consumable;

    // The cost rows start at 58, below the consumable mark, which ends at 12 + 36 = 48. They step
    // by 42, the marker's height of 38 plus a gap of 4, so a fourth row would go at 184.
    widgets.HpCostContainer = &CostMarker(front, catalog, "HealthCost", 58, "ui_badge_health",
                                          {0.62f, 0.12f, 0.12f, 0.92f}, widgets.HpCostText);
    widgets.ManaCostContainer = &CostMarker(front, catalog, "ManaCost", 100, "ui_badge_mana",
                                            {0.14f, 0.26f, 0.62f, 0.92f}, widgets.ManaCostText);
    widgets.EnergyCostContainer = &CostMarker(front, catalog, "EnergyCost", 142, "ui_badge_energy",
                                              {0.62f, 0.50f, 0.10f, 0.92f}, widgets.EnergyCostText);

    card.SetMemoryWidgets(widgets);
    CardMemory::Settings settings;
    settings.TypeColors = TypeColors();
    // The settings are moved into the call, so the local copy must not be read after this line.
    card.SetSettings(std::move(settings));
    MakeDraggable(root);
    return root;
}

Engine::GameObject& BattleCardTemplates::BuildPotion(Engine::GameObject& parent,
                                                     Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root =
        CardViewTemplate::Build<CardPotion>(parent, GlobalEnums::CardType::Potion, catalog);
    auto& card = *root.GetComponent<CardPotion>();
    Engine::GameObject& front = *card.CardForeground();
    CardPotion::PotionWidgets widgets;
    // InnerGlow runs as an argument, so the glow is already in place when ValueBadge adds its
    // parts to the front.
    widgets.Value = ValueBadge<GlobalEnums::CardPotionType>(front, catalog, InnerGlow(front));
    Engine::GameObject& turns = At(front, "Turns", 10, 12, 96, 36);
    CardViewTemplate::AddPicture(turns, catalog, "ui_badge_count", {0.10f, 0.08f, 0.08f, 0.85f});
    widgets.TurnsCountText = &CardViewTemplate::AddLabel(At(turns, "Value", 0, 3, 96, 30), 18);
    // The turn count stays out of sight until its container is switched on.
    turns.SetActive(false);
    widgets.TurnsContainer = &turns;
    card.SetPotionWidgets(widgets);
    card.SetLook(PotionLook());
    MakeDraggable(root);
    return root;
}

Engine::GameObject& BattleCardTemplates::BuildSpell(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root =
        CardViewTemplate::Build<CardSpell>(parent, GlobalEnums::CardType::Spell, catalog);
    auto& card = *root.GetComponent<CardSpell>();
    Engine::GameObject& front = *card.CardForeground();
    CardSpell::SpellWidgets widgets;
    widgets.Value = ValueBadge<GlobalEnums::CardSpellType>(front, catalog, InnerGlow(front));
    // No consumable mark takes up the corner here, so the costs begin at 12 and the second follows
    // at 54, the same step of 42 as in BuildMemory.
    widgets.ManaCostContainer = &CostMarker(front, catalog, "ManaCost", 12, "ui_badge_mana",
                                            {0.14f, 0.26f, 0.62f, 0.92f}, widgets.ManaCostText);
    widgets.EnergyCostContainer = &CostMarker(front, catalog, "EnergyCost", 54, "ui_badge_energy",
                                              {0.62f, 0.50f, 0.10f, 0.92f}, widgets.EnergyCostText);
    card.SetSpellWidgets(widgets);
    card.SetLook(SpellLook());
    MakeDraggable(root);
    return root;
}

Engine::GameObject& BattleCardTemplates::BuildWeapon(Engine::GameObject& parent,
                                                     Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root =
        CardViewTemplate::Build<CardWeapon>(parent, GlobalEnums::CardType::Weapon, catalog);
    auto& card = *root.GetComponent<CardWeapon>();
    Engine::GameObject& front = *card.CardForeground();
    CardWeapon::WeaponWidgets widgets;
    widgets.Badges = EquipmentBadges(front, catalog);
    // Sits below the rarity badge, which ends at 12 + 30 = 42. The returned object is not kept, as
    // the card is given only the back and the name.
    NameBadge(front, catalog, "HandType", 10, 48, widgets.HandTypeBack, widgets.HandTypeText);
    widgets.ColorsByHandType = {{GlobalEnums::CardHandType::None, {0.30f, 0.27f, 0.24f, 1}},
                                {GlobalEnums::CardHandType::OneHanded, {0.36f, 0.40f, 0.46f, 1}},
                                {GlobalEnums::CardHandType::TwoHanded, {0.52f, 0.34f, 0.20f, 1}}};
    // A single bonus takes the middle of the row, 148 wide. Only its text is handed on, so the
    // weapon gets no container for hiding it.
    BonusBadge(front, catalog, "Attack", W / 2 - 74, 148, "ui_badge_attack", {0.55f, 0.14f, 0.10f, 1},
               widgets.AtkText);
    card.SetWeaponWidgets(std::move(widgets));
    MakeDraggable(root);
    return root;
}

Engine::GameObject& BattleCardTemplates::BuildArmor(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root =
        CardViewTemplate::Build<CardArmor>(parent, GlobalEnums::CardType::Armor, catalog);
    auto& card = *root.GetComponent<CardArmor>();
    Engine::GameObject& front = *card.CardForeground();
    CardArmor::ArmorWidgets widgets;
    widgets.Badges = EquipmentBadges(front, catalog);
    // Two bonuses share the row, each 126 wide: defence starts at 14 and health ends at W - 14.
    // Their containers are kept because CardArmor::Initialize hides a bonus whose value is empty.
    widgets.DefContainer = &BonusBadge(front, catalog, "Defence", 14, 126, "ui_badge_defence",
                                       {0.16f, 0.30f, 0.55f, 1}, widgets.DefText);
    widgets.HpContainer = &BonusBadge(front, catalog, "Health", W - 140, 126, "ui_badge_health",
                                      {0.62f, 0.12f, 0.12f, 1}, widgets.HpText);
    card.SetArmorWidgets(std::move(widgets));
    MakeDraggable(root);
    return root;
}

void BattleCardTemplates::Register(Engine::AssetCatalog& catalog)
{
    using Builder = Engine::GameObject& (*)(Engine::GameObject&, Engine::AssetCatalog*);
    // This table drives the registration: a new kind needs a builder of the same signature and a
    // line here.
    const std::pair<GlobalEnums::CardType, Builder> kinds[] = {{GlobalEnums::CardType::Memory, &BuildMemory},
                                                               {GlobalEnums::CardType::Potion, &BuildPotion},
                                                               {GlobalEnums::CardType::Spell, &BuildSpell},
                                                               {GlobalEnums::CardType::Weapon, &BuildWeapon},
                                                               {GlobalEnums::CardType::Armor, &BuildArmor}};
    Engine::AssetCatalog* catalogPtr = &catalog;
    // The lambdas outlive this call, so each copies its function pointer and holds the catalogue
    // by address, and the catalogue must stay where it is while its templates are in use. The
    // capture is written build = build because a structured binding cannot be captured by name
    // alone before C++20.
    for (const auto& [cardType, build] : kinds)
        catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
            CardViewTemplate::TemplateKey(cardType),
            [catalogPtr, build = build](Engine::GameObject& parent) -> Engine::GameObject&
            { return build(parent, catalogPtr); });
}

} // namespace Cindervault::GameLogic::Cards
