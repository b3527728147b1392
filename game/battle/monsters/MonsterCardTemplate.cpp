/*
 * Builds the object trees of the monster and boss cards and registers a builder for each with the
 * asset catalog. BuildCard starts from the shared card view, adds the battle widgets with their
 * controllers, and gathers pointers to them in one MonsterWidgets, which it hands to the card near
 * the end. BuildBoss runs the same build with the boss classes, then adds three hidden glows and
 * the boss animation. Positions are worked out from the card's width and height, with y growing
 * downwards.
 */
#include "game/battle/monsters/MonsterCardTemplate.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/battle/monsters/CardBoss.h"
#include "game/battle/monsters/CardBossAnimationController.h"
#include "game/battle/monsters/CardMonster.h"
#include "game/battle/monsters/CardMonsterAnimationController.h"
#include "game/battle/monsters/CardMonsterEscapeContainer.h"
#include "game/battle/monsters/MonsterCardDebuffItem.h"
#include "game/battle/monsters/MonsterDebuffController.h"
#include "game/battle/monsters/MonsterNextTurnController.h"
#include "game/battle/zones/DropZoneMonster.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/UiArt.h"

namespace Cindervault::GameLogic
{

namespace
{

using Cards::CardViewTemplate;

constexpr float W = CardViewTemplate::Width;
constexpr float H = CardViewTemplate::Height;

constexpr auto Place = &CardViewTemplate::Place;

// Anchors on opposite corners with a zero size delta make the child cover its parent exactly and
// follow its size.
Engine::GameObject& Stretch(Engine::GameObject& parent, const std::string& name)
{
    Engine::GameObject& child = parent.CreateChild(name);
    child.Transform().SetAnchors({0, 0}, {1, 1});
    child.Transform().SetSizeDelta({0, 0});
    return child;
}

// Gives an empty sprite when there is no catalog or it lacks the key, so a card can still be built
// without that art.
Engine::Sprite SpriteOf(Engine::AssetCatalog* catalog, const std::string& key)
{
    return catalog && catalog->HasSprite(key) ? catalog->GetSprite(key) : Engine::Sprite{};
}

// A round badge with an icon and a number: the attack on the left, the defence on the right.
Engine::Text& AddStatBadge(Engine::GameObject& front, Engine::AssetCatalog* catalog, const std::string& name,
                           float x, const std::string& badgeKey, Engine::Color fallback)
{
    Engine::GameObject& badge = Place(front, name, x, H - 196, 76, 64);
    CardViewTemplate::AddPicture(badge, catalog, badgeKey, fallback);
    Engine::GameObject& value = Place(badge, "Value", 2, 14, 72, 36);
    // Late monsters hit for thousands ("6.79K"): the value shrinks to stay on the badge's one line.
    Engine::Text& text = CardViewTemplate::AddLabel(value, 24);
    text.SetWrap(false);
    text.SetAutoSize(true, 12, 24);
    return text;
}

// Shared by both kinds: the card class, the animation class and the card type are what differs.
// CardViewTemplate::Build must have put both components on the root, because they are dereferenced
// without a check.
template <typename TCard, typename TAnimation>
Engine::GameObject& BuildCard(Engine::GameObject& parent, GlobalEnums::CardType cardType,
                              Engine::AssetCatalog* catalog, const MonsterSceneValues& values)
{
    Engine::GameObject& root = CardViewTemplate::Build<TCard, TAnimation>(parent, cardType, catalog);
    auto& card = *root.GetComponent<TCard>();
    auto& animation = *root.GetComponent<TAnimation>();
    Engine::GameObject& front = *card.CardForeground();
    // Both faces turn about the card's middle, not its edge.
    for (Engine::GameObject* face : {card.CardBackground(), card.CardForeground()})
    {
        face->Transform().SetPivot({0.5f, 0.5f});
        face->Transform().SetAnchoredPosition({W / 2, H / 2});
    }
    // Filled in step by step below; the card receives it only once the widgets exist.
    CardMonster::MonsterWidgets widgets;

    // Health bar across the top of the art.
    Engine::GameObject& bar = Place(front, "HealthBar", 28, 26, W - 56, 28);
    CardViewTemplate::AddPicture(bar, catalog, "ui_bar_back", {0.08f, 0.05f, 0.05f, 0.9f});
    // Inset by 3 on every side, so the frame shows round the fill: W - 62 is the bar's W - 56 less
    // 6, and 22 is its 28 less 6.
    Engine::GameObject& fillArea = Place(bar, "FillArea", 3, 3, W - 62, 22);
    Engine::GameObject& fill = Stretch(fillArea, "Fill");
    CardViewTemplate::AddPicture(fill, catalog, "ui_bar_fill_health", {0.78f, 0.16f, 0.14f, 1});
    auto& slider = bar.AddComponent<Engine::Slider>();
    slider.SetFillRect(&fill.Transform());
    // The bar only displays health, so the player must not be able to drag it. It starts full, set
    // without notifying listeners.
    slider.SetInteractable(false);
    slider.SetValueWithoutNotify(1);
    widgets.HpSlider = &slider;
    widgets.HpText = &CardViewTemplate::AddLabel(Place(bar, "Value", 0, 1, W - 56, 26), 18);

    widgets.AtkText = &AddStatBadge(front, catalog, "Attack", 14, "ui_badge_attack", {0.55f, 0.14f, 0.1f, 1});
    // The badge is 76 wide, so starting at W - 90 it leaves 14 on the right, the same as the
    // attack badge leaves on the left.
    widgets.DefText =
        &AddStatBadge(front, catalog, "Defence", W - 90, "ui_badge_defence", {0.16f, 0.3f, 0.55f, 1});

    // The announced move, its turns and the button that explains it, on the art's right edge.
    Engine::GameObject& move = Place(front, "NextMove", W - 84, 62, 64, 86);
    CardViewTemplate::AddPicture(move, catalog, "ui_badge_count", {0.1f, 0.08f, 0.08f, 0.85f});
    Engine::GameObject& moveIcon = Place(move, "Icon", 10, 6, 44, 44);
    MonsterNextTurnController::View moveView;
    moveView.NextTurnIcon =
        &CardViewTemplate::AddPicture(moveIcon, catalog, "icon_ui_attack", {0.9f, 0.85f, 0.7f, 1});
    moveView.TurnsText = &CardViewTemplate::AddLabel(Place(move, "Turns", 0, 50, 64, 30), 20);
    Engine::GameObject& info = Place(front, "InfoButton", W - 62, 146, 34, 34);
    CardViewTemplate::AddPicture(info, catalog, "icon_ui_info", {0.9f, 0.85f, 0.7f, 1}, true);
    moveView.InfoButton = &info.AddComponent<Engine::Button>();
    // The sprites are looked up once, here, so announcing a move later needs no catalog. A missing
    // picture leaves an empty sprite under its move.
    moveView.NextTurnIcons = {
        {MonsterNextTurnType::Attack, SpriteOf(catalog, "icon_ui_attack")},
        {MonsterNextTurnType::Defence, SpriteOf(catalog, "icon_debuff_MonsterDefence")},
        {MonsterNextTurnType::Buff, SpriteOf(catalog, "icon_debuff_MonsterBuff")},
        {MonsterNextTurnType::Pause, SpriteOf(catalog, "icon_ui_time")},
    };
    auto& nextTurn = root.AddComponent<MonsterNextTurnController>();
    nextTurn.SetView(std::move(moveView));
    nextTurn.SetValues(values);
    widgets.NextTurnController = &nextTurn;

    // Debuff icons down the art's left edge, two to a row, the newest last.
    Engine::GameObject& debuffRow = Place(front, "Debuffs", 20, 62, 84, H - 196 - 62);
    auto& layout = debuffRow.AddComponent<Engine::GridLayoutGroup>();
    // Two columns of 40 with a gap of 4 make up the area's width of 84, and four rows of 34 with
    // three gaps of 2 need a height of 142. Four rows by two columns hold the 8 icons, so a larger
    // DebuffIconsCount needs a new layout.
    layout.SetCellSize({40, 34});
    layout.SetSpacing({4, 2});
    layout.SetStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
    layout.SetConstraint(Engine::GridLayoutGroup::ConstraintKind::FixedRowCount, 4);
    std::vector<MonsterCardDebuffItem*> items;
    for (int i = 0; i < MonsterCardTemplate::DebuffIconsCount; ++i)
    {
        Engine::GameObject& item = Place(debuffRow, "Debuff" + std::to_string(i), 0, 0, 40, 34);
        auto& group = item.AddComponent<Engine::CanvasGroup>();
        group.SetAlpha(0);
        CardViewTemplate::AddPicture(item, catalog, "", {0.05f, 0.04f, 0.04f, 0.7f});
        Engine::GameObject& icon = Place(item, "Icon", 2, 2, 30, 30);
        MonsterCardDebuffItem::View view;
        view.Group = &group;
        view.DebuffImage = &CardViewTemplate::AddPicture(icon, catalog, "", {0.6f, 0.5f, 0.8f, 1});
        view.TurnsLeftText = &CardViewTemplate::AddLabel(Place(item, "Turns", 22, 14, 18, 20), 14);
        auto& debuffItem = item.AddComponent<MonsterCardDebuffItem>();
        debuffItem.SetView(view, values.DebuffIconShowDuration, values.DebuffIconHideDuration);
        // Inactive is what marks an icon as free, so the debuff controller can take it for a new
        // debuff.
        item.SetActive(false);
        items.push_back(&debuffItem);
    }
    auto& debuffs = root.AddComponent<MonsterDebuffController>();
    // The list is moved away and must not be used below. Its order is the order in which the
    // controller tries the icons.
    debuffs.SetDebuffItems(std::move(items));
    widgets.DebuffController = &debuffs;

    // The escape button hangs below the card and slides out of sight when not offered.
    Engine::GameObject& escapeHolder = Place(root, "EscapeHolder", W / 2 - 80, H - 6, 160, 120);
    // Behind the card, so the button hides under it when it slides up.
    escapeHolder.SetAsFirstSibling();
    Engine::GameObject& escape = Place(escapeHolder, "Escape", 0, 24, 160, 56);
    CardViewTemplate::AddPicture(escape, catalog, "ui_button_secondary_normal", {0.22f, 0.18f, 0.16f, 1},
                                 true);
    auto& escapeButton = escape.AddComponent<Engine::Button>();
    Engine::GameObject& label = Place(escape, "Label", 8, 8, 112, 40);
    CardViewTemplate::AddLabel(label, 22);
    label.AddComponent<UI::LocalizedTextLabel>("btn_escape");
    Engine::GameObject& adIcon = Place(escape, "AdIcon", 118, 12, 32, 32);
    CardViewTemplate::AddPicture(adIcon, catalog, "icon_icon_ad", {1, 0.84f, 0.3f, 1});
    adIcon.SetActive(false);
    auto& escapeContainer = escape.AddComponent<CardMonsterEscapeContainer>();
    escapeContainer.SetView({&escapeButton, &adIcon}, &card, values.EscapeAnimDuration, values.EscapeOutPosY);
    escape.SetActive(false);
    widgets.EscapeContainer = &escapeContainer;

    // A point without size in the middle of the card; as a child of the front it moves with that
    // face.
    Engine::GameObject& deathPosition = Place(front, "DeathEffectPosition", W / 2, H / 2, 0, 0);
    widgets.DeathEffectPosition = &deathPosition.Transform();

    // The animation gets the same labels as the card, so both work on one set of texts.
    animation.AtkText = widgets.AtkText;
    animation.DefText = widgets.DefText;
    animation.HpText = widgets.HpText;
    animation.SetValues(values);
    card.SetValues(values);
    card.SetMonsterWidgets(widgets);
    // Comes after the widgets are set, since the drop zone is given the card together with its
    // debuff controller.
    DropZoneMonster::Build(root, card, &debuffs);
    return root;
}

} // namespace

Engine::GameObject& MonsterCardTemplate::BuildMonster(Engine::GameObject& parent,
                                                      Engine::AssetCatalog* catalog,
                                                      const MonsterSceneValues& values)
{
    return BuildCard<CardMonster, CardMonsterAnimationController>(parent, GlobalEnums::CardType::Monster,
                                                                  catalog, values);
}

Engine::GameObject& MonsterCardTemplate::BuildBoss(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                                   const MonsterSceneValues& values)
{
    Engine::GameObject& root = BuildCard<CardBoss, CardBossAnimationController>(
        parent, GlobalEnums::CardType::Boss, catalog, values);
    auto& controller = *root.GetComponent<CardBossAnimationController>();
    // The entrance's glows around the card: crystal light while it grows, the skull as it turns, smoke at
    // its death.
    auto effect = [&](const std::string& name, const std::string& key, Engine::Color fallback, float margin)
    {
        // Starting at -margin and adding twice the margin keeps the glow centred: a margin of 40
        // makes it 80 wider and 80 taller than the card, so it stands out by 40 on each side. A
        // margin of 0 covers just the card.
        Engine::GameObject& glow = Place(root, name, -margin, -margin, W + 2 * margin, H + 2 * margin);
        CardViewTemplate::AddPicture(glow, catalog, key, fallback);
        // Each glow goes behind everything already on the root, so the last one made lies furthest
        // back.
        glow.SetAsFirstSibling();
        glow.SetActive(false);
        return &glow;
    };
    CardBossAnimationController::Effects effects;
    effects.ShowCrystalEffect =
        effect("CrystalEffect", "effect_sprite_ring_magic", {0.5f, 0.4f, 1, 0.6f}, 40);
    effects.ShowSkullEffect = effect("SkullEffect", "effect_sprite_sigil_dark", {0.4f, 0.1f, 0.2f, 0.6f}, 0);
    effects.DeathEffect = effect("DeathEffect", "effect_sprite_smoke", {0.2f, 0.2f, 0.2f, 0.6f}, 60);
    // Each boss card gets an animation object of its own, so a setting changed on one card does
    // not reach another.
    auto animation = std::make_shared<CardBossAnimation>();
    animation->DeathShakeStrength = values.DeathShakeStrength;
    controller.SetBossAnimation(std::move(animation), effects);
    return root;
}

void MonsterCardTemplate::Register(Engine::AssetCatalog& catalog, const MonsterSceneValues& values)
{
    // The builders are stored now and run later. They hold the catalog by pointer, so it must be
    // alive whenever one runs, and the values by copy, so the caller's values need not live on.
    Engine::AssetCatalog* catalogPtr = &catalog;
    catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
        CardViewTemplate::TemplateKey(GlobalEnums::CardType::Monster),
        [catalogPtr, values](Engine::GameObject& parent) -> Engine::GameObject&
        { return BuildMonster(parent, catalogPtr, values); });
    catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
        CardViewTemplate::TemplateKey(GlobalEnums::CardType::Boss),
        [catalogPtr, values](Engine::GameObject& parent) -> Engine::GameObject&
        { return BuildBoss(parent, catalogPtr, values); });
}

} // namespace Cindervault::GameLogic
