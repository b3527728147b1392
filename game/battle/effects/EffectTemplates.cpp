/*
 * Builds, in code, the object tree that stands as the template of an effect type. Register puts a
 * factory per type into the catalog, and Build runs later, when such a factory is called, choosing
 * a builder by type and falling back to a delayed burst. The builders share the small helpers:
 * Root and Child make sized objects, Burst fills in particle settings, AddFlare and AddBursts put
 * pictures and sparks on them. The effect components are handed raw pointers to children of the
 * same root, so those pointers hold only while the tree stays whole.
 */
#include "game/battle/effects/EffectTemplates.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/effects/EffectDelayedPlay.h"
#include "game/battle/effects/EffectHitBow.h"
#include "game/battle/effects/EffectHitHammer.h"
#include "game/battle/effects/EffectHitNone.h"
#include "game/battle/effects/EffectHitStaff.h"
#include "game/battle/effects/EffectHitSword.h"
#include "game/battle/effects/EffectMonsterAttack.h"
#include "game/battle/effects/EffectMonsterDeath.h"
#include "game/battle/effects/EffectMovingText.h"
#include "game/battle/effects/EffectParticles.h"
#include "game/battle/effects/EffectUltimateText.h"
#include "game/battle/effects/ParticlePathFlow.h"
#include "game/battle/effects/PathComp.h"
#include "game/ui/kit/WindowKit.h"

namespace Cindervault::GameLogic::Effects
{

using GlobalEnums::EffectType;

namespace
{

// The side of the square given to roots and burst children, in canvas units. The two text builders
// replace it on their roots with a wider box.
constexpr float EffectSize = 320;

// Without a catalog (tests that build the trees only) there are no pictures; a catalog that lacks one is
// told, and the layer stays invisible.
Engine::Sprite SpriteOf(Engine::AssetCatalog* catalog, const std::string& key)
{
    // No catalog is a permitted case and stays silent; only a catalog that lacks the key leads to
    // the warning below.
    if (catalog == nullptr)
        return {};
    if (!catalog->HasSprite(key))
    {
        Engine::Log::Warning("The effect picture {} is missing; that part of the effect is not drawn", key);
        return {};
    }
    return catalog->GetSprite(key);
}

// One burst: count particles at once, flying out at speed, living lifetime seconds, growing or shrinking
// from size by the factors, fading from the tint to nothing.
Engine::ParticleSettings Burst(int count, Engine::FloatRange speed, Engine::FloatRange lifetime,
                               Engine::FloatRange size, float endSizeFactor, Engine::Color tint)
{
    // Shared by sparks, pictures, smoke and embers. A call such as Burst(1, {0, 0}, {0.55f,
    // 0.55f}, ...) gives a single still particle with a fixed life, which is how a picture is
    // shown through the particle system.
    Engine::ParticleSettings s;
    s.Duration = 0.1f;
    s.Looping = false;
    // Nothing is emitted over time: all particles come from the one burst at time 0, and since the
    // system does not loop, the burst happens once per play.
    s.EmissionRate = 0;
    s.Bursts = {{0, count}};
    // The cap equals the burst, so it must be raised by a caller that changes how particles are
    // emitted, as BuildFieryTrail does.
    s.MaxParticles = count;
    s.StartSpeed = speed;
    s.StartLifetime = lifetime;
    s.StartSize = size;
    s.EndSizeFactor = endSizeFactor;
    // Both start colours are the same, so particles of one burst do not differ in colour. The fade
    // is left to the tint, which goes from opaque white to transparent white and so does not shift
    // the hue.
    s.StartColorA = tint;
    s.StartColorB = tint;
    s.StartTint = Engine::Color::White();
    s.EndTint = {1, 1, 1, 0};
    s.Shape = Engine::ParticleShape::Point;
    return s;
}

// The type's picture flaring up in the middle, with sparks of the small dot around it.
EffectParticles& AddFlare(Engine::GameObject& object, Engine::AssetCatalog* catalog,
                          const std::string& pictureKey, Engine::Color sparkTint, float scale = 1)
{
    // The sparks are added first and the picture second, and layers draw in order, so the picture
    // lies over the sparks. DeactivateWhenDone keeps its default of false here; a caller whose
    // object should switch itself off must set it on the returned component.
    auto& particles = object.AddComponent<EffectParticles>();
    particles.AddLayer(
        Burst(14, {260 * scale, 620 * scale}, {0.35f, 0.6f}, {26 * scale, 46 * scale}, 0.2f, sparkTint),
        SpriteOf(catalog, "effect_sprite_soft_dot"));
    // The picture stands still and swells by 1.45 over its life. At scale 1 it goes from 200 to
    // 290 units, at 1.1 from 220 to 319, which just stays inside the 320 unit square; a larger
    // scale would outgrow it.
    particles.AddLayer(
        Burst(1, {0, 0}, {0.55f, 0.55f}, {200 * scale, 200 * scale}, 1.45f, Engine::Color::White()),
        SpriteOf(catalog, pictureKey));
    return particles;
}

// The object that a template yields. It is named after the type, and its size may be changed by
// the caller afterwards.
Engine::GameObject& Root(Engine::GameObject& parent, EffectType type)
{
    Engine::GameObject& root = parent.CreateChild("Effect" + GlobalEnums::ToString(type));
    root.Transform().SetSizeDelta({EffectSize, EffectSize});
    return root;
}

// A square child with a rotation of its own, so that several bursts under one parent can show the
// same picture at different angles.
Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name, float rotation = 0)
{
    Engine::GameObject& child = parent.CreateChild(name);
    child.Transform().SetSizeDelta({EffectSize, EffectSize});
    child.Transform().SetRotation(rotation);
    return child;
}

// The word over a hit: bold, light, a little above the burst; off until the hit shows it.
Engine::Text& AddHitWord(Engine::GameObject& root, Engine::Color color)
{
    // The y axis points down, so the offset of -130 lifts the word above the centre. The word is a
    // sibling of the bursts rather than their child, which keeps it upright whatever angle a burst
    // has.
    Engine::GameObject& object = root.CreateChild("HitText");
    object.Transform().SetSizeDelta({420, 90});
    object.Transform().SetAnchoredPosition({0, -130});
    Engine::Text& text = UI::WindowKit::AddFittingText(object, 56, Engine::FontStyle::Bold, color,
                                                       Engine::TextAlignment::Center);
    object.SetActive(false);
    return text;
}

// Bursts of the picture under root, each turned by one of the angles; off until picked.
std::vector<Engine::GameObject*> AddBursts(Engine::GameObject& root, Engine::AssetCatalog* catalog,
                                           const std::string& pictureKey, Engine::Color sparks,
                                           std::initializer_list<float> angles, bool mirrorParents = false)
{
    // The pointers refer to objects owned by the tree under root and are handed to the hit
    // component in the order of the angles.
    std::vector<Engine::GameObject*> bursts;
    int index = 0;
    for (float angle : angles)
    {
        // With mirrorParents each burst gets an unrotated holder, so the holder can be transformed
        // without disturbing the angle set on the burst itself. The angles {0, 45} give Mirror0
        // with Burst0 at 0 and Mirror1 with Burst1 at 45. Without it the bursts sit directly under
        // root.
        Engine::GameObject& holder = mirrorParents ? Child(root, "Mirror" + std::to_string(index)) : root;
        Engine::GameObject& burst = Child(holder, "Burst" + std::to_string(index++), angle);
        AddFlare(burst, catalog, pictureKey, sparks);
        // Switched off only after its particles are in place. PlayOnEnable is true by default, so
        // making one of these objects active is enough to play its burst.
        burst.SetActive(false);
        bursts.push_back(&burst);
    }
    return bursts;
}

// Serves the hit kinds that need one list of bursts. Kind must offer both SetHitEffects and
// SetEffectText, even where withWord is false, because the plain if below is compiled for every
// Kind. The word colour matters only when withWord is true.
template <typename Kind>
Engine::GameObject& BuildHit(Engine::GameObject& parent, EffectType type, Engine::AssetCatalog* catalog,
                             const std::string& pictureKey, Engine::Color sparks,
                             std::initializer_list<float> angles, bool withWord,
                             Engine::Color wordColor = Engine::Color::White())
{
    Engine::GameObject& root = Root(parent, type);
    auto& hit = root.AddComponent<Kind>();
    hit.SetHitEffects(AddBursts(root, catalog, pictureKey, sparks, angles));
    if (withWord)
        hit.SetEffectText(&AddHitWord(root, wordColor));
    return root;
}

// Built apart from BuildHit because the sword takes two lists: three slashes at fixed angles for
// SetHitEffects, and two more, each under a holder of its own, for SetHitEffectsNotRandom. Both
// lists use the same picture and the same steel coloured sparks.
Engine::GameObject& BuildSword(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root = Root(parent, EffectType::HitSword);
    auto& hit = root.AddComponent<EffectHitSword>();
    const Engine::Color steel{0.85f, 0.93f, 1, 1};
    hit.SetHitEffects(AddBursts(root, catalog, "effect_sprite_slash", steel, {-20, 25, 70}));
    hit.SetHitEffectsNotRandom(AddBursts(root, catalog, "effect_sprite_slash", steel, {0, 45}, true));
    hit.SetEffectText(&AddHitWord(root, {1, 0.95f, 0.85f, 1}));
    return root;
}

// Makes root, then Content, then the text and the icon side by side under it. Content is a
// separate object so that it can be moved and faded as a whole while root keeps the position that
// was given to the effect.
Engine::GameObject& BuildMovingText(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root = Root(parent, EffectType::MovingText);
    root.Transform().SetSizeDelta({420, 110});
    Engine::GameObject& content = root.CreateChild("Content");
    content.Transform().SetSizeDelta({420, 110});
    auto& group = content.AddComponent<Engine::CanvasGroup>();
    // The floating text must not swallow touches meant for what lies under it; the icon gives up
    // its raycasts below for the same reason.
    group.SetBlocksRaycasts(false);

    Engine::GameObject& textObject = content.CreateChild("Text");
    // The text fills Content, while the icon has a fixed size and is placed by offset, so a change
    // of the content size moves only the text's edges.
    textObject.Transform().Stretch();
    Engine::Text& text = UI::WindowKit::AddText(textObject, 72, Engine::FontStyle::Bold, {1, 0.93f, 0.88f, 1},
                                                Engine::TextAlignment::Center);
    text.SetAutoSize(true, 40, 72);

    Engine::GameObject& iconObject = content.CreateChild("Icon");
    iconObject.Transform().SetSizeDelta({76, 76});
    // Left of a short number, where the shield stands beside the blocked damage.
    iconObject.Transform().SetAnchoredPosition({-96, 0});
    auto& icon = iconObject.AddComponent<Engine::Image>();
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    // The icon starts hidden, so a text that has no use for it shows only the words.
    iconObject.SetActive(false);

    // The parts are pointers to the children made above, which therefore have to exist before this
    // component is added.
    auto& moving = root.AddComponent<EffectMovingText>(
        EffectMovingText::Parts{&content.Transform(), &group, &text, &icon});
    // The default style repeats the colour and the 40 to 72 size range already set on the text, so
    // the look before and after the style is applied is the same. Change both places together.
    TextStyleSettings defaults;
    defaults.TextColor = {1, 0.93f, 0.88f, 1};
    defaults.TextMinSize = 40;
    defaults.TextMaxSize = 72;
    TextStyleSettings crit;
    // A critical hit is coloured by the gradient, from yellow to orange, and its range of 48 to 92
    // lets it grow beyond the 72 of the default style. Miss and dodge stop at 64 to stay quieter.
    crit.IsGradient = true;
    crit.GradientPreset = {{1, 0.95f, 0.45f, 1}, {1, 0.45f, 0.1f, 1}};
    crit.TextMinSize = 48;
    crit.TextMaxSize = 92;
    TextStyleSettings miss;
    miss.TextColor = {0.72f, 0.76f, 0.84f, 1};
    miss.TextMinSize = 40;
    miss.TextMaxSize = 64;
    TextStyleSettings dodge;
    dodge.TextColor = {0.55f, 0.9f, 1, 1};
    dodge.TextMinSize = 40;
    dodge.TextMaxSize = 64;
    moving._textStyleSettings = {{EffectMovingTextStyle::Default, defaults},
                                 {EffectMovingTextStyle::Crit, crit},
                                 {EffectMovingTextStyle::Miss, miss},
                                 {EffectMovingTextStyle::Dodge, dodge}};
    (void)catalog;
    return root;
}

// The colours and the text keys are two maps over the same three ranges. A range added to one
// needs an entry in the other, since the effect looks them up separately and leaves the colour or
// the word unchanged where an entry is missing.
Engine::GameObject& BuildUltimateText(Engine::GameObject& parent)
{
    Engine::GameObject& root = Root(parent, EffectType::UltimateText);
    root.Transform().SetSizeDelta({700, 160});
    Engine::GameObject& textObject = root.CreateChild("Text");
    textObject.Transform().SetSizeDelta({700, 160});
    Engine::Text& text = UI::WindowKit::AddFittingText(textObject, 110, Engine::FontStyle::Bold,
                                                       Engine::Color::White(), Engine::TextAlignment::Center);
    auto& rating = root.AddComponent<EffectUltimateText>(&text);
    using Range = UltimateValueRangeType;
    rating._textColors = {{Range::Low, {0.7f, 0.84f, 1, 1}},
                          {Range::Mid, {1, 0.84f, 0.3f, 1}},
                          {Range::High, {1, 0.5f, 0.2f, 1}}};
    rating._textKeys = {{Range::Low, "ultimate_value_low"},
                        {Range::Mid, "ultimate_value_mid"},
                        {Range::High, "ultimate_value_high"}};
    return root;
}

// Smoke goes in first so that the embers are drawn over it. The smoke swells by 1.8, from 120 to
// 200 units up to 216 to 360, while the embers shrink to a fifth, from 20 to 36 units down to 4 to
// 7.2. Both layers sit on root itself, and the death component receives the pointer to them.
Engine::GameObject& BuildDeath(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root = Root(parent, EffectType::MonsterDeath);
    auto& particles = root.AddComponent<EffectParticles>();
    particles.AddLayer(Burst(16, {120, 320}, {0.4f, 0.5f}, {120, 200}, 1.8f, {0.75f, 0.7f, 0.78f, 0.9f}),
                       SpriteOf(catalog, "effect_sprite_smoke"));
    particles.AddLayer(Burst(22, {300, 700}, {0.3f, 0.5f}, {20, 36}, 0.2f, {1, 0.6f, 0.25f, 1}),
                       SpriteOf(catalog, "effect_sprite_ember"));
    root.AddComponent<EffectMonsterDeath>(&particles);
    return root;
}

// Three claw bursts at 0, 30 and -30 degrees, without a word. The returned object is the root,
// reached through the component that was added to it.
Engine::GameObject& BuildMonsterAttack(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root = Root(parent, EffectType::MonsterAttack);
    auto& attack = root.AddComponent<EffectMonsterAttack>();
    attack.SetHitEffects(AddBursts(root, catalog, "effect_MonsterAttack", {1, 0.35f, 0.3f, 1}, {0, 30, -30}));
    return attack.Object();
}

// A tint for the sparks that goes with the type's picture.
Engine::Color SparkTintOf(EffectType type)
{
    // Types that are not listed get the warm white of the default, so a new effect type works
    // without an entry here. Only the sparks take this colour; the picture is drawn in plain
    // white, that is, in its own colours.
    switch (type)
    {
    case EffectType::PotionHeal:
    case EffectType::RestorativeFood:
    case EffectType::RestorativePhysical:
        return {0.5f, 1, 0.55f, 1};
    case EffectType::PotionMana:
    case EffectType::ManaCoating:
    case EffectType::RestorativeConcentration:
        return {0.45f, 0.65f, 1, 1};
    case EffectType::PotionEnergy:
    case EffectType::SecondWind:
        return {1, 0.9f, 0.35f, 1};
    case EffectType::PotionPoison:
        return {0.6f, 1, 0.3f, 1};
    case EffectType::SpellFireball:
    case EffectType::Fireball:
    case EffectType::FieryTrail:
    case EffectType::FlameSigil:
        return {1, 0.55f, 0.2f, 1};
    case EffectType::MerchantShopCardBuy:
        return {1, 0.85f, 0.35f, 1};
    default:
        return {1, 0.9f, 0.8f, 1};
    }
}

// The general effect, used for each type that has no builder of its own. The picture key is made
// from the type's name, so a new type needs a picture called effect_ plus that name; without it
// the sparks still show and SpriteOf logs a warning.
Engine::GameObject& BuildDelayed(Engine::GameObject& parent, EffectType type, Engine::AssetCatalog* catalog)
{
    Engine::GameObject& root = Root(parent, type);
    auto& particles =
        AddFlare(root, catalog, "effect_" + GlobalEnums::ToString(type), SparkTintOf(type), 1.1f);
    // The object goes inactive once its particles have died, which marks the instance as free for
    // another show.
    particles.DeactivateWhenDone = true;
    auto& delayed = root.AddComponent<EffectDelayedPlay>();
    // The burst answers the card or potion that caused it at once.
    delayed._showDelay = 0.05f;
    return root;
}

// Flames streaming along a rising arc, narrowing as they go, around the trail's own picture.
Engine::GameObject& BuildFieryTrail(Engine::GameObject& parent, Engine::AssetCatalog* catalog)
{
    // FieryTrail is a delayed burst with one more layer, the stream of flames, and a path for that
    // stream to follow.
    constexpr EffectType type = EffectType::FieryTrail;
    Engine::GameObject& root = Root(parent, type);
    // Offsets from the root's centre with y pointing down, so the trail runs from the lower left
    // at {-240, 140} to the upper right at {250, -150}. The points become children named "point 0"
    // to "point 4", in the order of travel.
    const Engine::Vec2 arc[] = {{-240, 140}, {-110, 40}, {0, -20}, {120, -60}, {250, -150}};
    int index = 0;
    for (Engine::Vec2 at : arc)
        root.CreateChild("point " + std::to_string(index++)).Transform().SetLocalPosition(at);

    auto& particles =
        AddFlare(root, catalog, "effect_" + GlobalEnums::ToString(type), SparkTintOf(type), 0.8f);
    // Burst is used here only for its speed, life, size and colour. Its count of 0 also sets
    // MaxParticles to 0, so the cap has to be set again below, or the stream would have no room
    // for a particle.
    Engine::ParticleSettings stream =
        Burst(0, {520, 680}, {0.55f, 0.75f}, {46, 78}, 0.25f, {1, 0.6f, 0.25f, 1});
    stream.Bursts.clear();
    // At 70 particles a second for 0.35 seconds the stream emits about 24, well under the cap of
    // 40. Looping stays false from Burst, so the stream runs dry and DeactivateWhenDone can take
    // effect.
    stream.EmissionRate = 70;
    stream.Duration = 0.35f;
    stream.MaxParticles = 40;
    Engine::ParticleSystem& flames = particles.AddLayer(stream, SpriteOf(catalog, "effect_sprite_ember"));
    particles.DeactivateWhenDone = true;
    root.AddComponent<PathComp>();
    auto& flow = root.AddComponent<ParticlePathFlow>();
    flow.StartWidth = 34;
    flow.EndWidth = 8;
    // The layer holds its system through a unique_ptr, so this address stays valid even if more
    // layers are added, but not beyond the life of the particles component.
    flow.SetParticleSystem(&flames);
    auto& delayed = root.AddComponent<EffectDelayedPlay>();
    delayed._showDelay = 0.05f;
    return root;
}

} // namespace

// The one place that forms the key. Registration and lookup must both go through it; for a type
// named HitBow it gives "template_effect_HitBow".
std::string EffectTemplates::TemplateKey(EffectType type)
{
    return "template_effect_" + GlobalEnums::ToString(type);
}

// The types with a special tree are listed and everything else, None included, falls to
// BuildDelayed. Register never asks for None, but a direct caller has to keep it out.
Engine::GameObject& EffectTemplates::Build(Engine::GameObject& parent, EffectType type,
                                           Engine::AssetCatalog* catalog)
{
    switch (type)
    {
    case EffectType::MovingText:
        return BuildMovingText(parent, catalog);
    case EffectType::UltimateText:
        return BuildUltimateText(parent);
    case EffectType::HitSword:
        return BuildSword(parent, catalog);
    case EffectType::HitBow:
        return BuildHit<EffectHitBow>(parent, type, catalog, "effect_HitBow", {1, 0.95f, 0.7f, 1},
                                      {0, 40, -40}, true, {1, 0.97f, 0.8f, 1});
    case EffectType::HitHammer:
        return BuildHit<EffectHitHammer>(parent, type, catalog, "effect_HitHammer", {1, 0.75f, 0.4f, 1},
                                         {0, 90}, true, {1, 0.85f, 0.6f, 1});
    case EffectType::HitStaff:
        return BuildHit<EffectHitStaff>(parent, type, catalog, "effect_HitStaff", {0.75f, 0.55f, 1, 1},
                                        {0, 45}, false);
    case EffectType::HitNone:
        return BuildHit<EffectHitNone>(parent, type, catalog, "effect_HitNone", {1, 0.9f, 0.8f, 1}, {0, 45},
                                       false);
    case EffectType::MonsterDeath:
        return BuildDeath(parent, catalog);
    case EffectType::MonsterAttack:
        return BuildMonsterAttack(parent, catalog);
    case EffectType::FieryTrail:
        return BuildFieryTrail(parent, catalog);
    default:
        return BuildDelayed(parent, type, catalog);
    }
}

// Safe to call again: keys that are present are skipped, so a second call on an unchanged catalog
// returns 0. A template registered earlier under the same key therefore wins over the one built
// here.
int EffectTemplates::Register(Engine::AssetCatalog& catalog)
{
    int registered = 0;
    Engine::AssetCatalog* catalogPtr = &catalog;
    for (const auto& entry : GlobalEnums::EnumEntries<EffectType>())
    {
        if (entry.Value == EffectType::None || catalog.HasTemplate(TemplateKey(entry.Value)))
            continue;
        const EffectType type = entry.Value;
        // The factory keeps the catalog's address and a copy of the type, and builds nothing until
        // it is called. The catalog must stay at that address as long as its templates are used.
        // Only a registration that reports success is counted.
        if (catalog.RegisterTemplate<Engine::GameObject&(Engine::GameObject&)>(
                TemplateKey(type),
                [catalogPtr, type](Engine::GameObject& parent) -> Engine::GameObject&
                { return Build(parent, type, catalogPtr); }))
            ++registered;
    }
    return registered;
}

} // namespace Cindervault::GameLogic::Effects
