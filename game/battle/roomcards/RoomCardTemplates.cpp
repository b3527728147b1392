/*
 * Builds the objects of the chest, resource, junk, ad and character cards and registers one
 * builder for each under its card kind's template key. A builder starts from the shared card view
 * and adds its own children. The chest, resource and ad builders collect pointers to those
 * children in a widgets struct and hand it to the card component as the last step of its setup.
 * The pointers refer to objects inside the card's own hierarchy, so the card does not own them
 * separately.
 */
#include "game/battle/roomcards/RoomCardTemplates.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/cards/CardChestAnimationController.h"
#include "game/battle/cards/CardViewTemplate.h"
#include "game/battle/effects/EffectParticles.h"
#include "game/battle/roomcards/CardAd.h"
#include "game/battle/roomcards/CardChest.h"
#include "game/battle/roomcards/CardJunk.h"
#include "game/battle/roomcards/CardNpc.h"
#include "game/battle/roomcards/CardResource.h"
#include "game/battle/zones/DraggableCardController.h"
#include "game/ui/LocalizedTextLabel.h"
#include "game/ui/UiArt.h"

namespace Cindervault::GameLogic::Cards
{

using GlobalEnums::CardChestType;
using GlobalEnums::CardType;
using GlobalEnums::ResourceType;

namespace
{

// Placed coordinates start at the card's top-left corner with y down, so W / 2, H / 2 is its
// centre.
constexpr float W = CardViewTemplate::Width;
constexpr float H = CardViewTemplate::Height;
// Light enough that the art shows through it.
constexpr float GlowAlpha = 0.35f;

// A null catalog or an unknown key gives an empty sprite, so a template can be built without its
// art.
Engine::Sprite SpriteOf(Engine::AssetCatalog* catalog, const std::string& key)
{
    return catalog && catalog->HasSprite(key) ? catalog->GetSprite(key) : Engine::Sprite{};
}

// The lid's burst: sparks of the grade's colour flying out of the chest and one soft flash.
Effects::EffectParticles& AddOpenBurst(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                       CardChestType type, Engine::Color tint, int sparks)
{
    // An object of zero size serves only as the point of origin, here 20 units above the card's
    // centre.
    Engine::GameObject& object =
        CardViewTemplate::Place(parent, "OpenEffect" + GlobalEnums::ToString(type), W / 2, H / 2 - 20, 0, 0);
    auto& particles = object.AddComponent<Effects::EffectParticles>();
    particles.PlayOnEnable = false;
    Engine::ParticleSettings s;
    s.Duration = 0.1f;
    s.Looping = false;
    // With no steady emission, all the sparks come from the single burst at time 0. MaxParticles
    // equals the burst's count, so none of them is cut off.
    s.EmissionRate = 0;
    s.Bursts = {{0, sparks}};
    s.MaxParticles = sparks;
    s.StartSpeed = {220, 520};
    s.StartLifetime = {0.45f, 0.8f};
    s.StartSize = {22, 40};
    s.EndSizeFactor = 0.2f;
    // Both start colours are the same tint, so the sparks do not vary in hue. The tint over their
    // life goes from white to transparent white, which fades them without changing the colour.
    s.StartColorA = tint;
    s.StartColorB = tint;
    s.StartTint = Engine::Color::White();
    s.EndTint = {1, 1, 1, 0};
    s.Shape = Engine::ParticleShape::Point;
    particles.AddLayer(s, SpriteOf(catalog, "effect_sprite_soft_dot"));
    // Copied after the sparks are fully set up, so the flash shares their tint, fade, shape and
    // duration, and a later change to those settings affects both layers. Only the fields below
    // differ: one motionless particle that lives half a second and grows from 260 to 364 (260 *
    // 1.4).
    Engine::ParticleSettings flash = s;
    flash.Bursts = {{0, 1}};
    flash.MaxParticles = 1;
    flash.StartSpeed = {0, 0};
    flash.StartLifetime = {0.5f, 0.5f};
    flash.StartSize = {260, 260};
    flash.EndSizeFactor = 1.4f;
    particles.AddLayer(flash, SpriteOf(catalog, "effect_sprite_soft_dot"));
    // Inactive from the start, so the burst stays out of sight until something activates the
    // object.
    object.SetActive(false);
    return particles;
}

// The canvas group is added first because the drag controller takes its address.
void AddDraggable(Engine::GameObject& root)
{
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    root.AddComponent<DraggableCardController>(&group);
}

Engine::Button& AddButton(Engine::GameObject& parent, Engine::AssetCatalog* catalog, const char* name,
                          float x, float y, const std::string& style, const std::string& textKey)
{
    Engine::GameObject& object = CardViewTemplate::Place(parent, name, x, y, 120, 52);
    auto& image = object.AddComponent<Engine::Image>();
    // The style is the middle part of the sprite key: "confirm" gives "ui_button_confirm_normal".
    UI::UiArt::Apply(image, catalog, "ui_button_" + style + "_normal", {0.3f, 0.25f, 0.15f, 1});
    auto& button = object.AddComponent<Engine::Button>();
    // The label is inset by 4 on every side of the 120 x 52 button: 120 - 8 = 112 and 52 - 8 = 44.
    Engine::GameObject& label = CardViewTemplate::Place(object, "Label", 4, 4, 112, 44);
    auto& text = label.AddComponent<Engine::Text>();
    text.SetFontSize(18);
    text.SetStyle(Engine::FontStyle::Bold);
    text.SetColor({0.98f, 0.94f, 0.84f, 1});
    text.SetAlignment(Engine::TextAlignment::Center);
    // The text lies over the button, so it must not catch the pointer itself or presses on the
    // caption would miss the button.
    text.SetRaycastTarget(false);
    label.AddComponent<UI::LocalizedTextLabel>(textKey);
    return button;
}

} // namespace

Engine::GameObject& RoomCardTemplates::BuildChest(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                                  const RoomCardsSceneValues& values)
{
    Engine::GameObject& root =
        CardViewTemplate::Build<CardChest, CardChestAnimationController>(parent, CardType::Chest, catalog);
    // Both lookups rely on Build attaching the two component types named in its template
    // arguments.
    auto& card = *root.GetComponent<CardChest>();
    auto& animation = *root.GetComponent<CardChestAnimationController>();
    animation.SetTimings(values.ChestOpen);

    CardChest::ChestWidgets widgets;
    Engine::GameObject* front = card.CardForeground();
    // A card without a foreground takes the opened chest directly under its root.
    Engine::GameObject& art = *(front ? front : &root);
    Engine::GameObject& opened = CardViewTemplate::Place(art, "OpenedChest", 16, 20, 256, 360);
    widgets.OpenedChestImage = &CardViewTemplate::AddPicture(opened, catalog, "", {0, 0, 0, 0});
    // The grades' default rectangles differ in height (320, 330 and 340 at a width of 256), so the
    // picture keeps its own proportions instead of stretching to fill them.
    widgets.OpenedChestImage->SetPreserveAspect(true);
    // Over the art, under the frame and the name plate.
    if (Engine::Image* closed = card.GetWidgets().CardImage)
        opened.SetSiblingIndex(closed->Object().GetSiblingIndex() + 1);
    // Hidden while the chest is closed. The card gets both the image and the transform, so it can
    // show the picture and fit it to the rectangle of its grade.
    opened.SetActive(false);
    widgets.OpenedChestTransform = &opened.Transform();
    widgets.OpenedChestParams = values.OpenedChestParams;
    // Each grade has a pair of colours, the lighter one first.
    widgets.TitleColors = {
        {CardChestType::WoodenChest, {{0.96f, 0.84f, 0.62f, 1}, {0.72f, 0.52f, 0.30f, 1}}},
        {CardChestType::SilverChest, {{0.95f, 0.97f, 1.00f, 1}, {0.62f, 0.68f, 0.78f, 1}}},
        {CardChestType::GoldenChest, {{1.00f, 0.93f, 0.55f, 1}, {0.90f, 0.62f, 0.16f, 1}}},
    };
    // The struct is moved into the card, so every widget must be filled in before this call.
    card.SetChestWidgets(std::move(widgets));

    // Each grade has its own burst object under the root, and a better grade throws more sparks:
    // 16, 22, then 30. The animation keeps only their addresses.
    animation.SetOpenEffect(
        CardChestType::WoodenChest,
        &AddOpenBurst(root, catalog, CardChestType::WoodenChest, {1.0f, 0.78f, 0.45f, 1}, 16));
    animation.SetOpenEffect(
        CardChestType::SilverChest,
        &AddOpenBurst(root, catalog, CardChestType::SilverChest, {0.80f, 0.90f, 1.0f, 1}, 22));
    animation.SetOpenEffect(
        CardChestType::GoldenChest,
        &AddOpenBurst(root, catalog, CardChestType::GoldenChest, {1.0f, 0.85f, 0.30f, 1}, 30));
    return root;
}

Engine::GameObject& RoomCardTemplates::BuildResource(Engine::GameObject& parent,
                                                     Engine::AssetCatalog* catalog,
                                                     const RoomCardsSceneValues& values)
{
    Engine::GameObject& root = CardViewTemplate::Build<CardResource>(parent, CardType::Resource, catalog);
    auto& card = *root.GetComponent<CardResource>();
    CardResource::ResourceWidgets widgets;
    Engine::GameObject* front = card.CardForeground();
    Engine::GameObject& face = *(front ? front : &root);
    // The art is opaque, so the glow lies over it (under the frame): a soft light in the resource's colour.
    Engine::GameObject& glow = CardViewTemplate::Place(face, "InnerGlow", 36, 60, 216, 216);
    widgets.InnerBackImageGlow =
        &CardViewTemplate::AddPicture(glow, catalog, "effect_sprite_soft_dot", {1, 1, 1, GlowAlpha});
    widgets.InnerBackImageGlow->SetAlpha(GlowAlpha);
    // A sibling index has meaning only among children of one parent, so the glow is moved only
    // when the art lies directly in the same face. Art at index 2 puts the glow at 3, just above
    // it.
    if (Engine::Image* art = card.GetWidgets().CardImage; art && art->Object().Parent() == &face)
        glow.SetSiblingIndex(art->Object().GetSiblingIndex() + 1);
    widgets.ColorsByResourceType = {
        {ResourceType::Gold, {1.0f, 0.80f, 0.25f, 1}},
        {ResourceType::Crystals, {0.55f, 0.80f, 1.0f, 1}},
        {ResourceType::Exp, {0.60f, 1.0f, 0.55f, 1}},
    };
    // Only the resource kinds listed in the scene values get an entry; a kind left out there has
    // no spawn points on the card.
    for (const auto& [type, spawn] : values.ResourceSpawns)
    {
        CardResource::ParticleSpawnPosition entry;
        entry.MaxParticles = spawn.MaxParticles;
        // Numbering restarts at 0 for each kind; the kind in the name keeps the points of
        // different kinds apart.
        int index = 0;
        for (Engine::Vec2 at : spawn.Positions)
        {
            // The scene gives offsets from the centre, while Place counts from the corner: the
            // offset {-60, 0} lands at W / 2 - 60, H / 2. The point has no size, as only its
            // position matters.
            Engine::GameObject& point =
                CardViewTemplate::Place(root, "Spawn" + GlobalEnums::ToString(type) + std::to_string(index++),
                                        W / 2 + at.X, H / 2 + at.Y, 0, 0);
            entry.SpawnPositions.push_back(&point.Transform());
        }
        widgets.ParticleSpawnPositions[type] = std::move(entry);
    }
    // Replaces the struct's own default of 0.1 with the scene's value, 0.12 unless the scene
    // changes it.
    widgets.ParticleIntervalStep = values.ParticleIntervalStep;
    card.SetResourceWidgets(std::move(widgets));
    return root;
}

Engine::GameObject& RoomCardTemplates::BuildJunk(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root = CardViewTemplate::Build<CardJunk>(parent, CardType::Junk, catalog);
    // Junk is the only one of the five templates that gets a drag controller here.
    AddDraggable(root);
    return root;
}

Engine::GameObject& RoomCardTemplates::BuildAd(Engine::GameObject& parent, Engine::AssetCatalog* catalog,
                                               const RoomCardsSceneValues& values)
{
    Engine::GameObject& root = CardViewTemplate::Build<CardAd>(parent, CardType::Ad, catalog);
    auto& card = *root.GetComponent<CardAd>();
    // The hidden card lies under the ad's face; the buttons stay above both.
    CardAd::AdWidgets widgets;
    Engine::GameObject* front = card.CardForeground();
    Engine::GameObject& face = *(front ? front : &root);
    // The ad's face replaces the sprite of the view's existing card image, so no extra layer is
    // added over the card.
    if (Engine::Image* art = card.GetWidgets().CardImage)
        UI::UiArt::Apply(*art, catalog, "card_ad", {0.16f, 0.10f, 0.20f, 1});
    // Both buttons are 120 wide and keep a margin of 14: this one starts at x = 14, the other at W
    // - 134, which is 120 + 14 from the right edge. With a height of 52 they end 126 above the
    // bottom.
    widgets.CollectButton = &AddButton(face, catalog, "CollectButton", 14, H - 178, "confirm", "btn_collect");
    widgets.CancelButton =
        &AddButton(face, catalog, "CancelButton", W - 134, H - 178, "danger", "btn_cancel");
    widgets.ScaleTime = values.AdScaleTime;
    card.SetAdWidgets(widgets);
    return root;
}

Engine::GameObject& RoomCardTemplates::BuildNpc(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    // The character card needs no widgets or tuning beyond the shared view.
    return CardViewTemplate::Build<CardNpc>(parent, CardType::Npc, catalog);
}

void RoomCardTemplates::Register(Engine::AssetCatalog& catalog, const RoomCardsSceneValues& values)
{
    // The builders keep the catalog's address, so the catalog must stay in place as long as they
    // can be called. The scene values are copied into each builder that uses them, so later
    // changes to the caller's struct do not reach cards built afterwards.
    Engine::AssetCatalog* c = &catalog;
    using Builder = Engine::GameObject&(Engine::GameObject&);
    catalog.RegisterTemplate<Builder>(CardViewTemplate::TemplateKey(CardType::Chest),
                                      [c, values](Engine::GameObject& parent) -> Engine::GameObject&
                                      { return BuildChest(parent, c, values); });
    catalog.RegisterTemplate<Builder>(CardViewTemplate::TemplateKey(CardType::Resource),
                                      [c, values](Engine::GameObject& parent) -> Engine::GameObject&
                                      { return BuildResource(parent, c, values); });
    catalog.RegisterTemplate<Builder>(CardViewTemplate::TemplateKey(CardType::Junk),
                                      [c](Engine::GameObject& parent) -> Engine::GameObject&
                                      { return BuildJunk(parent, c); });
    catalog.RegisterTemplate<Builder>(CardViewTemplate::TemplateKey(CardType::Ad),
                                      [c, values](Engine::GameObject& parent) -> Engine::GameObject&
                                      { return BuildAd(parent, c, values); });
    catalog.RegisterTemplate<Builder>(CardViewTemplate::TemplateKey(CardType::Npc),
                                      [c](Engine::GameObject& parent) -> Engine::GameObject&
                                      { return BuildNpc(parent, c); });
}

} // namespace Cindervault::GameLogic::Cards
