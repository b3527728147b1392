/*
 * The tests check how two adapters turn game-logic requests for floating text into effects. A rig
 * supplies an effects manager with a moving-text template, an icon target at a known place and a
 * fixed pointer position. Each test calls an adapter, takes the effect spawned last and compares
 * its text, style, delay and world position with the request.
 */
#include "game/effects/EffectsRig.h"

#include "game/battle/effects/AnimationTarget.h"
#include "game/composition/adapters/DebuffEffectsAdapter.h"
#include "game/composition/adapters/HitTextEffectsAdapter.h"
#include "game/foundation/CameraHelper.h"
#include "game/player/debuffs/IDebuffEffects.h"

#include <gtest/gtest.h>

using namespace EffectsTesting;
using Cindervault::Composition::DebuffEffectsAdapter;
using Cindervault::Composition::HitTextEffectsAdapter;
using Cindervault::GameLogic::HitTextAnchor;
using Cindervault::GameLogic::HitTextStyle;
using Cindervault::GlobalEnums::DirectionType;

namespace
{

struct AdapterRig
{
    AdapterRig()
    {
        Rig.AddTemplate(EffectType::MovingText);
        auto& icon = Rig.Scene.CreateObject("icon");
        icon.Transform().SetLocalPosition({300, 200});
        // The target is injected by hand because it is added straight to the scene. The adapters
        // then find the icon at (300, 200) by its target type.
        icon.AddComponent<AnimationTarget>(AnimationTargetType::TopPanelPlayerIcon).Inject(Rig.Container);
        // The helper is static, so this pointer position of (500, 600) holds for all code that
        // asks until the destructor resets it.
        Cindervault::Utils::CameraHelper::Initialize({[] { return Engine::Vec2{500, 600}; }, {}});
    }
    ~AdapterRig() { Cindervault::Utils::CameraHelper::Initialize({}); }

    // Valid only after something was shown: back() needs a non-empty list, and the cast result is
    // dereferenced without a check.
    StayingEffect& Last()
    {
        auto all = Rig.Manager().SpawnedEffects(EffectType::MovingText);
        return *dynamic_cast<StayingEffect*>(all.back());
    }

    EffectsRig Rig;
};

TEST(EffectsAdaptersTest, HitTextsFloatForwardAtThePointerOrBelowTheHerosIcon)
{
    struct Case
    {
        HitTextStyle style;
        HitTextAnchor anchor;
        EffectMovingTextStyle shownStyle;
        Engine::Vec2 at;
    };
    // The manager's default scale, with the manager at the scene's root.
    const float drop = HitTextEffectsAdapter::PlayerIconDrop * 192;
    // Pointer texts land exactly on the rig's pointer. The icon case keeps the icon's x of 300 and
    // moves only y, from 200 to 200 + drop.
    const Case cases[] = {
        {HitTextStyle::Crit, HitTextAnchor::Pointer, EffectMovingTextStyle::Crit, {500, 600}},
        {HitTextStyle::Miss, HitTextAnchor::Pointer, EffectMovingTextStyle::Miss, {500, 600}},
        {HitTextStyle::Dodge, HitTextAnchor::PlayerIcon, EffectMovingTextStyle::Dodge, {300, 200 + drop}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.style));
        // A new rig for each case keeps effects of earlier cases out of Last().
        AdapterRig rig;
        HitTextEffectsAdapter adapter(rig.Rig.Manager());
        adapter.ShowMovingText("Word", c.style, 0.3f, c.anchor);
        StayingEffect& shown = rig.Last();
        ASSERT_TRUE(shown.LastText);
        EXPECT_EQ(shown.LastText->HitValue, "Word");
        EXPECT_EQ(shown.LastText->TextStyle, c.shownStyle);
        EXPECT_EQ(shown.LastText->MoveDirection, DirectionType::Forward);
        EXPECT_FLOAT_EQ(shown.LastText->ShowDelay, 0.3f);
        EXPECT_TRUE(shown.LastText->IconKey.empty());
        EXPECT_NEAR(shown.Transform().WorldPosition().X, c.at.X, 0.01f);
        EXPECT_NEAR(shown.Transform().WorldPosition().Y, c.at.Y, 0.01f);
    }
}

TEST(EffectsAdaptersTest, ADebuffsNumberFloatsPlainlyFromItsTarget)
{
    AdapterRig rig;
    DebuffEffectsAdapter adapter(rig.Rig.Manager());
    adapter.ShowMovingText(Cindervault::GameLogic::Player::IDebuffEffects::TopPanelPlayerIcon, "2.5");
    StayingEffect& shown = rig.Last();
    ASSERT_TRUE(shown.LastText);
    EXPECT_EQ(shown.LastText->HitValue, "2.5");
    EXPECT_EQ(shown.LastText->TextStyle, EffectMovingTextStyle::Default);
    EXPECT_FLOAT_EQ(shown.LastText->ShowDelay, 0);
    // A debuff's number starts at the icon itself, without the drop that the Dodge text gets, so y
    // stays 200.
    EXPECT_FLOAT_EQ(shown.Transform().WorldPosition().X, 300);
    EXPECT_FLOAT_EQ(shown.Transform().WorldPosition().Y, 200);
}

} // namespace
