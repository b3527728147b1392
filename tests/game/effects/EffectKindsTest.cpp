/*
 * Checks what the kinds of effect show, how long they stay on and where they move, on a rig whose
 * clock is virtual. Built makes a shipped template; a test then calls Show on the component itself
 * and steps the rig's frames to a moment just before or just after an expected change. The end of
 * an effect is read from its object's active flag, the same flag that frees an instance for the
 * effects manager to reuse. The drift and fade checks take distances and times from the
 * component's own fields, so they follow a retuned template.
 */
#include "EffectsRig.h"

#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/effects/EffectHitBow.h"
#include "game/battle/effects/EffectMonsterDeath.h"
#include "game/battle/effects/EffectMovingText.h"
#include "game/battle/effects/EffectMovingTextParameters.h"
#include "game/battle/effects/EffectParticles.h"
#include "game/battle/effects/EffectTemplates.h"
#include "game/battle/effects/EffectUltimateText.h"
#include "game/battle/effects/EffectUltimateTextParameters.h"

#include <gtest/gtest.h>

#include <set>

using namespace EffectsTesting;
using Cindervault::GlobalEnums::DirectionType;

namespace
{

// One instance of the shipped template of the type, built without pictures.
template <typename Kind> Kind& Built(EffectsRig& rig, EffectType type)
{
    // The component is dereferenced at once, so Kind must sit on the template's root. A base class
    // such as EffectBase is found too, which lets one loop cover several kinds.
    Engine::GameObject& root = EffectTemplates::Build(rig.Scene.CreateObject("parent"), type, nullptr);
    return *root.GetComponent<Kind>();
}

// Returns the number of the burst that is switched on, or -1 when none is. Inactive children are
// gathered as well and then filtered by their own flag; from the name Burst2 the first five
// letters are cut and 2 is returned. With several on, the last one found wins, and a name that
// starts with Burst must go on with digits or std::stoi throws.
int ActiveBurst(const Engine::GameObject& root)
{
    int active = -1;
    for (const auto* burst : root.GetComponentsInChildren<EffectParticles>(true))
        if (burst->Object().ActiveSelf() && burst->Object().Name().rfind("Burst", 0) == 0)
            active = std::stoi(burst->Object().Name().substr(5));
    return active;
}

// One bow serves all seeds. Each seed plays six hits, two full rounds of three, so the next seed
// starts on a round's boundary. Three hits can fill the set with 0, 1 and 2 only if none repeats,
// and a hit without a burst would add -1 and fail the comparison.
TEST(EffectKindsTest, ThreeBurstsAllPlayBeforeAnyRepeatsAndEachHitEndsOnTime)
{
    EffectsRig rig;
    auto& bow = Built<EffectHitBow>(rig, EffectType::HitBow);
    for (std::uint64_t seed : {1u, 2u, 3u})
    {
        SCOPED_TRACE(seed);
        Engine::Random::Seed(seed);
        for (int round = 0; round < 2; ++round)
        {
            std::set<int> shown;
            for (int hit = 0; hit < 3; ++hit)
            {
                bow.Show(nullptr);
                EXPECT_TRUE(bow.Object().ActiveSelf());
                shown.insert(ActiveBurst(bow.Object()));
                // Longer than the effect's time, so the next hit starts from an object that is off
                // and its check for being on can't pass on a leftover show.
                rig.Frames.RunFor(0.55);
                EXPECT_FALSE(bow.Object().ActiveSelf()) << "off after its effect time";
            }
            EXPECT_EQ(shown, (std::set<int>{0, 1, 2}));
        }
    }
}

TEST(EffectKindsTest, HitWordsUseTheirWeaponsKeysOneToFive)
{
    struct Case
    {
        EffectType type;
        const char* prefix;
    };
    for (const Case& c :
         {Case{EffectType::HitSword, "sword_hit_text_"}, Case{EffectType::HitBow, "bow_hit_text_"},
          Case{EffectType::HitHammer, "hammer_hit_text_"}})
    {
        SCOPED_TRACE(c.prefix);
        EffectsRig rig;
        auto& hit = Built<EffectBase>(rig, c.type);
        // The word is a child object with its own active flag, checked apart from the root. Both
        // lookups are used unchecked, so each of the three templates must hold a HitText with a
        // Text.
        auto* word = hit.Object().Find("HitText")->GetComponent<Engine::Text>();
        std::set<std::string> words;
        // No seed is set, so the count has to make a missed word unlikely: with even odds among
        // five words, one given word stays away for 60 shows with a chance of 0.8 to the 60th,
        // about 1.5 in a million.
        for (int i = 0; i < 60; ++i)
        {
            hit.Show(nullptr);
            EXPECT_TRUE(word->Object().ActiveSelf());
            words.insert(word->GetText());
            rig.Frames.RunFor(0.55);
            EXPECT_FALSE(word->Object().ActiveSelf());
        }
        std::set<std::string> expected;
        for (int n = 1; n <= 5; ++n)
            expected.insert(c.prefix + std::to_string(n));
        // Equality catches both a key that never came up and one outside the range, such as
        // sword_hit_text_0 or sword_hit_text_6.
        EXPECT_EQ(words, expected) << "the keys themselves show without texts";
    }
}

TEST(EffectKindsTest, AKindWithoutBurstsShowsNoneAndStillGoesOffOnTime)
{
    EffectsRig rig;
    auto& root = rig.Scene.CreateObject("bare");
    // The component is added by hand to an empty object, so there are no burst children to pick
    // from and Show must cope with an empty choice.
    auto& bare = root.AddComponent<EffectHitBow>();
    bare.Show(nullptr);
    EXPECT_TRUE(root.ActiveSelf());
    rig.Frames.RunFor(0.55);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST(EffectKindsTest, FloatingTextsDriftByTheirDirection)
{
    struct Case
    {
        DirectionType direction;
        float x, y; // in units of the end distance; y down
    };
    // Forward is up the screen, hence -1 with y down, while Up and None stay in place. A diagonal
    // goes the full distance on both axes: ForwardLeft ends at (-d, -d), not at a point d away.
    const Case cases[] = {
        {DirectionType::Up, 0, 0},        {DirectionType::None, 0, 0},
        {DirectionType::Forward, 0, -1},  {DirectionType::ForwardLeft, -1, -1},
        {DirectionType::BackRight, 1, 1}, {DirectionType::Left, -1, 0},
        {DirectionType::Back, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Cindervault::GlobalEnums::ToString(c.direction));
        EffectsRig rig;
        auto& text = Built<EffectMovingText>(rig, EffectType::MovingText);
        const float d = text._endPosValue;
        const EffectMovingTextParameters parameters("12", c.direction, EffectMovingTextStyle::Default, 0);
        text.Show(&parameters);
        EXPECT_FLOAT_EQ(text.GetEndPosition().X, c.x * d);
        EXPECT_FLOAT_EQ(text.GetEndPosition().Y, c.y * d);
        // Stops 0.05 before the end of the fade out, when the text must be within a tenth of the
        // distance from its goal. The next 0.1 carries the clock 0.05 past the end, where the
        // object must be off.
        rig.Frames.RunFor(text._fadeInTime + text._showTime + text._fadeOutTime - 0.05);
        const Engine::Vec2 at = text.GetParts().Content->AnchoredPosition();
        EXPECT_NEAR(at.X, c.x * d, 0.1f * d);
        EXPECT_NEAR(at.Y, c.y * d, 0.1f * d);
        rig.Frames.RunFor(0.1);
        EXPECT_FALSE(text.Object().ActiveSelf()) << "off once faded out";
    }
}

TEST(EffectKindsTest, AFloatingTextWaitsItsDelayAtScaleZeroThenShowsAndMoves)
{
    EffectsRig rig;
    auto& text = Built<EffectMovingText>(rig, EffectType::MovingText);
    const EffectMovingTextParameters parameters("7", DirectionType::Forward, EffectMovingTextStyle::Default,
                                                0.25f);
    text.Show(&parameters);
    auto& content = *text.GetParts().Content;
    // The two stops lie on either side of the 0.25 delay: 0.02 before it nothing has started, 0.1
    // after it the scale is already full while the move and the fade in have begun.
    rig.Frames.RunUntil(0.23);
    EXPECT_FLOAT_EQ(content.LocalScale().X, 0);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().Y, 0);
    rig.Frames.RunUntil(0.35);
    EXPECT_FLOAT_EQ(content.LocalScale().X, 1);
    EXPECT_LT(content.AnchoredPosition().Y, 0) << "moving up";
    EXPECT_GT(text.GetParts().ContentGroup->Alpha(), 0);
}

TEST(EffectKindsTest, AStyleAppliesOnlyWhenItChangesAndOtherParametersAreIgnored)
{
    EffectsRig rig;
    auto& text = Built<EffectMovingText>(rig, EffectType::MovingText);
    Engine::Text& label = *text.GetParts().Text;
    const Engine::Color templateLook{0.2f, 0.3f, 0.4f, 1};
    label.SetColor(templateLook);
    // Makes the Default style differ from the template's look in both red and blue, so the checks
    // below can tell whether it was applied: blue is 0.4 from the template and 0 from the style.
    text._textStyleSettings[EffectMovingTextStyle::Default].TextColor = {1, 0, 0, 1};

    const EffectUltimateTextParameters other;
    text.Show(&other);
    EXPECT_FALSE(text.Object().ActiveSelf() && label.GetText() == "5")
        << "a record of another kind is ignored";

    const EffectMovingTextParameters plain("5", DirectionType::Forward, EffectMovingTextStyle::Default, 0);
    text.Show(&plain);
    EXPECT_EQ(label.GetText(), "5");
    EXPECT_FLOAT_EQ(label.GetColor().B, templateLook.B) << "a fresh Default keeps the template's look";

    const EffectMovingTextParameters miss("Miss", DirectionType::Forward, EffectMovingTextStyle::Miss, 0);
    text.Show(&miss);
    const Engine::Color missColor = text._textStyleSettings[EffectMovingTextStyle::Miss].TextColor;
    EXPECT_FLOAT_EQ(label.GetColor().B, missColor.B);
    // Painting the label by hand marks it. If the second Miss applied its style again, the mark
    // would be overwritten.
    label.SetColor(templateLook);
    text.Show(&miss);
    EXPECT_FLOAT_EQ(label.GetColor().B, templateLook.B) << "the same style again is not applied";
    // Default counts as a change now because Miss was the last style, so red goes from the
    // template's 0.2 to the style's 1.
    text.Show(&plain);
    EXPECT_FLOAT_EQ(label.GetColor().R, 1) << "back to Default applies it";

    // The icon is tested on and then off on one instance, because a reused text must not keep the
    // icon of its previous show.
    const EffectMovingTextParameters shield("10", DirectionType::Forward, EffectMovingTextStyle::Dodge, 0,
                                            "shield");
    text.Show(&shield);
    EXPECT_TRUE(text.GetParts().Icon->Object().ActiveSelf());
    text.Show(&plain);
    EXPECT_FALSE(text.GetParts().Icon->Object().ActiveSelf());
}

// Completing the running animation at a restart would run its ending, which switches the object off just
// after the new show switched it on; the restart begins afresh instead.
TEST(EffectKindsTest, ATextShownAgainWhilePlayingStartsOverAndStaysShown)
{
    EffectsRig rig;
    auto& text = Built<EffectMovingText>(rig, EffectType::MovingText);
    auto& rating = Built<EffectUltimateText>(rig, EffectType::UltimateText);
    const EffectMovingTextParameters first("1", DirectionType::Forward, EffectMovingTextStyle::Default, 0);
    const EffectMovingTextParameters second("2", DirectionType::Forward, EffectMovingTextStyle::Default, 0);
    const EffectUltimateTextParameters high(UltimateValueRangeType::High);
    text.Show(&first);
    rating.Show(&high);
    // Leaves both effects in the middle of their run, so the next two shows meet animations that
    // are still playing.
    rig.Frames.RunFor(0.4);
    text.Show(&second);
    rating.Show(&high);
    rig.Frames.Frame();
    EXPECT_TRUE(text.Object().ActiveSelf());
    EXPECT_TRUE(rating.Object().ActiveSelf());
    EXPECT_NEAR(text.GetParts().Content->AnchoredPosition().Y, 0, 0.1f * text._endPosValue)
        << "from the start";
    // Together with the 0.4 already spent, this passes the text's fade in and show time by about
    // 0.3. A text still on its first timing would be fading or gone, while a restarted one is
    // about 0.1 short of its fade out.
    rig.Frames.RunFor(text._fadeInTime + text._showTime - 0.1);
    EXPECT_TRUE(text.Object().ActiveSelf()) << "its whole time again";
    EXPECT_TRUE(rating.Object().ActiveSelf());
}

TEST(EffectKindsTest, UltimateRatingsShowTheirWordAndColourAndOtherParametersShowLow)
{
    struct Case
    {
        const char* name;
        // Held through the interface so that one table can mix the right kind of record, a foreign
        // kind and null; the last two must both fall back to Low.
        std::shared_ptr<IEffectParameters> parameters;
        UltimateValueRangeType shown;
    };
    const Case cases[] = {
        {"high", std::make_shared<EffectUltimateTextParameters>(UltimateValueRangeType::High),
         UltimateValueRangeType::High},
        {"mid", std::make_shared<EffectUltimateTextParameters>(UltimateValueRangeType::Mid),
         UltimateValueRangeType::Mid},
        {"another kind",
         std::make_shared<EffectMovingTextParameters>("1", DirectionType::Forward,
                                                      EffectMovingTextStyle::Default, 0),
         UltimateValueRangeType::Low},
        {"none", nullptr, UltimateValueRangeType::Low},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EffectsRig rig;
        auto& rating = Built<EffectUltimateText>(rig, EffectType::UltimateText);
        auto* label = rating.Object().GetComponentInChildren<Engine::Text>(true);
        rating.Show(c.parameters.get());
        EXPECT_EQ(label->GetText(), rating._textKeys.at(c.shown));
        EXPECT_FLOAT_EQ(label->GetColor().G, rating._textColors.at(c.shown).G);
        rig.Frames.RunFor(rating._fadeInTime + rating._showTime + rating._fadeOutTime + 0.05);
        EXPECT_FALSE(rating.Object().ActiveSelf());
        // The label is read after the effect has ended, so it must keep its final position instead
        // of returning to the start; y grows downwards, so rising is negative.
        EXPECT_LT(label->Transform().AnchoredPosition().Y, 0) << "it rose";
    }
}

TEST(EffectKindsTest, TheDeathBurstFreesItsInstanceAfterHalfASecond)
{
    EffectsRig rig;
    // The manager finds templates by key in the rig's catalog, so the shipped template has to be
    // registered under its key before the first ShowEffect.
    rig.Catalog.RegisterTemplate<EffectsManager::EffectTemplate>(
        EffectTemplates::TemplateKey(EffectType::MonsterDeath),
        [](Engine::GameObject& parent) -> Engine::GameObject&
        { return EffectTemplates::Build(parent, EffectType::MonsterDeath, nullptr); });
    auto& manager = rig.Manager();
    manager.ShowEffect({100, 100}, EffectType::MonsterDeath);
    auto* death = rig.Spawned<EffectMonsterDeath>(EffectType::MonsterDeath, 0);
    ASSERT_NE(death, nullptr);
    rig.Frames.RunUntil(0.45);
    EXPECT_TRUE(death->Object().ActiveSelf());
    rig.Frames.RunUntil(0.55);
    EXPECT_FALSE(death->Object().ActiveSelf());
    // The first instance is off by now, so the count must stay at one; a second instance would
    // mean that the ended effect was not seen as idle.
    manager.ShowEffect({0, 0}, EffectType::MonsterDeath);
    EXPECT_EQ(manager.SpawnedEffects(EffectType::MonsterDeath).size(), 1u) << "the next death reuses it";
}

TEST(EffectKindsTest, EveryTypeButNoneGetsATemplateWithItsKind)
{
    Engine::AssetCatalog catalog;
    // Register returns how many templates it added: one for each enum entry except None. The
    // second call finds the keys taken and so returns 0.
    EXPECT_EQ(EffectTemplates::Register(catalog),
              static_cast<int>(Cindervault::GlobalEnums::EnumEntries<EffectType>().size()) - 1);
    EXPECT_FALSE(catalog.HasTemplate(EffectTemplates::TemplateKey(EffectType::None)));
    EXPECT_EQ(EffectTemplates::Register(catalog), 0) << "registered keys are kept";

    EffectsRig rig;
    auto& parent = rig.Scene.CreateObject("all");
    for (const auto& entry : Cindervault::GlobalEnums::EnumEntries<EffectType>())
    {
        if (entry.Value == EffectType::None)
            continue;
        SCOPED_TRACE(std::string(entry.Name));
        Engine::GameObject& root = EffectTemplates::Build(parent, entry.Value, nullptr);
        EXPECT_NE(root.GetComponent<EffectBase>(), nullptr);
    }
}

} // namespace
