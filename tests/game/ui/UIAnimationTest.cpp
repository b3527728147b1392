/*
 * Runs the UI animations on the fixture's simulated clock and compares alpha, scale and position
 * at chosen moments. Entrance and exit animations are tasks: Start launches one and returns a flag
 * that turns true when it has finished, so tests check both the flag and the final look. Button,
 * heartbeat and pulse animations are components instead, driven by pointer events or by being
 * active. Many waits add one Step, so that the frame which completes the animation is surely
 * included.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/FadeAnimation.h"
#include "game/ui/LevelUpWindowAnimation.h"
#include "game/ui/MultiSideSlideAnimation.h"
#include "game/ui/ScaleAnimation.h"
#include "game/ui/SlideUpAnimation.h"
#include "game/ui/UIButtonAnimation.h"
#include "game/ui/UIFadeAnimation.h"
#include "game/ui/UIHeartbeatAnimation.h"

#include <algorithm>

namespace UiTests
{
namespace
{

namespace UI = Cindervault::UI;

class UIAnimationTest : public UiFixture
{
protected:
    Engine::GameObject& Object(const char* name = "Element") { return Scene.CreateObject(name); }
};

struct FadeCase
{
    const char* Name;
    float Time;
};

class FadeAnimationTest : public UIAnimationTest, public ::testing::WithParamInterface<FadeCase>
{
};

TEST_P(FadeAnimationTest, FadesInFromNothingAndOutToNothingOverItsTimes)
{
    auto& object = Object();
    auto& group = object.AddComponent<Engine::CanvasGroup>();
    auto& fade = object.AddComponent<UI::FadeAnimation>(&group, GetParam().Time, GetParam().Time);

    auto in = Start(fade.AnimationIn());
    // With a time of 0 the task has to finish inside Start, so no frame is run and the flag is
    // checked straight away.
    if (GetParam().Time > 0)
    {
        RunFor(GetParam().Time / 2);
        EXPECT_FALSE(*in);
        EXPECT_GT(group.Alpha(), 0);
        EXPECT_LT(group.Alpha(), 1);
        RunFor(GetParam().Time / 2 + Step);
    }
    EXPECT_TRUE(*in);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);

    auto out = Start(fade.AnimationOut());
    // For the zero case this still runs a single Step, which is harmless because the fade is
    // already over.
    RunFor(GetParam().Time + Step);
    EXPECT_TRUE(*out);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FadeAnimationTest,
                         ::testing::Values(FadeCase{"Immediate", 0}, FadeCase{"HalfSecond", 0.5f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UIAnimationTest, ScaleAnimationPopsTheRootWhileTheBackgroundReturnsToItsAlpha)
{
    auto& object = Object();
    auto& root = object.CreateChild("Root");
    auto& background = object.CreateChild("Back").AddComponent<Engine::Image>();
    // The alpha must be set before the animation is added: its constructor remembers 0.6 as the
    // value to return to and then hides the background.
    background.SetAlpha(0.6f);
    auto& scale = object.AddComponent<UI::ScaleAnimation>(root, background, 0.5f);
    EXPECT_FLOAT_EQ(background.Alpha(), 0) << "hidden until it shows";
    EXPECT_FLOAT_EQ(root.Transform().LocalScale().X, 0);

    auto in = Start(scale.AnimationIn());
    RunFor(0.5 + Step);
    ASSERT_TRUE(*in);
    EXPECT_FLOAT_EQ(root.Transform().LocalScale().X, 1);
    EXPECT_FLOAT_EQ(background.Alpha(), 0.6f);

    auto out = Start(scale.AnimationOut());
    // Half of the 0.5 s duration, to show that leaving takes its time and does not jump to the
    // end.
    RunFor(0.25);
    EXPECT_FALSE(*out);
    RunFor(0.25 + Step);
    ASSERT_TRUE(*out);
    EXPECT_FLOAT_EQ(root.Transform().LocalScale().X, 0);
    EXPECT_FLOAT_EQ(background.Alpha(), 0);
}

TEST_F(UIAnimationTest, SlideUpMovesOnlyTheVerticalPositionAndNeedsNoBackground)
{
    auto& root = Object();
    // This is the resting place, recorded when the component is added; after that, the root is
    // moved to OutPosition.
    root.Transform().SetAnchoredPosition({0, 0});
    UI::SlideUpAnimation::Settings settings;
    settings.OutPosition = {300, 900};
    auto& slide = root.AddComponent<UI::SlideUpAnimation>(root, nullptr, settings);
    EXPECT_EQ(root.Transform().AnchoredPosition(), (Engine::Vec2{300, 900}));

    auto in = Start(slide.AnimationIn());
    RunFor(0.25);
    // The entrance animates y from 900 to 0 and leaves x at the 300 of the out position, both on
    // the way and at the end.
    EXPECT_FLOAT_EQ(root.Transform().AnchoredPosition().X, 300);
    RunFor(0.25 + Step);
    ASSERT_TRUE(*in);
    EXPECT_EQ(root.Transform().AnchoredPosition(), (Engine::Vec2{300, 0})) << "x keeps the out position's";

    auto out = Start(slide.AnimationOut());
    // The exit first puts the root back at its recorded rest, so x jumps from 300 to 0 before any
    // frame runs; y then goes from 0 to 900.
    EXPECT_EQ(root.Transform().AnchoredPosition(), (Engine::Vec2{0, 0})) << "it leaves from where it rests";
    RunFor(0.5 + Step);
    ASSERT_TRUE(*out);
    EXPECT_EQ(root.Transform().AnchoredPosition(), (Engine::Vec2{0, 900}));
}

TEST_F(UIAnimationTest, MultiSideSlideMovesEveryPartTogetherOnUnscaledTime)
{
    auto& object = Object();
    auto& left = object.CreateChild("Left");
    auto& right = object.CreateChild("Right");
    // Where the parts stand now is where the entrance will bring them, so these positions must be
    // set before the component moves them out.
    left.Transform().SetAnchoredPosition({100, 50});
    right.Transform().SetAnchoredPosition({-100, 50});
    std::vector<UI::MultiSideAnimationParameter> parts(2);
    parts[0].Root = &left;
    parts[0].OutPosition = {-800, 50};
    parts[1].Root = &right;
    parts[1].OutPosition = {800, 50};
    auto& slide = object.AddComponent<UI::MultiSideSlideAnimation>(parts, 0.5f, nullptr);
    EXPECT_EQ(left.Transform().AnchoredPosition(), (Engine::Vec2{-800, 50}));

    // A time scale of 0 stops scaled time altogether; the slide can finish only if it counts
    // unscaled time.
    Clock.SetTimeScale(0);
    auto in = Start(slide.AnimationIn());
    RunFor(0.5 + Step);
    ASSERT_TRUE(*in) << "a paused game does not hold the window back";
    EXPECT_EQ(left.Transform().AnchoredPosition(), (Engine::Vec2{100, 50}));
    EXPECT_EQ(right.Transform().AnchoredPosition(), (Engine::Vec2{-100, 50}));

    auto out = Start(slide.AnimationOut());
    RunFor(0.5 + Step);
    ASSERT_TRUE(*out);
    EXPECT_EQ(left.Transform().AnchoredPosition(), (Engine::Vec2{-800, 50}));
    EXPECT_EQ(right.Transform().AnchoredPosition(), (Engine::Vec2{800, 50}));
}

TEST_F(UIAnimationTest, LevelUpEntranceEndsWithEveryPartInPlaceAndOneSound)
{
    auto& object = Object();
    UI::LevelUpWindowAnimation::Parts parts;
    parts.CanvasGroup = &object.AddComponent<Engine::CanvasGroup>();
    parts.Title = &object.CreateChild("Title");
    parts.LevelContainer = &object.CreateChild("Level");
    parts.WingLeft = &object.CreateChild("WingLeft");
    parts.WingRight = &object.CreateChild("WingRight");
    auto& rewards = object.CreateChild("Rewards");
    parts.RewardsContainer = &rewards.AddComponent<Engine::CanvasGroup>();
    parts.EffectGlow = &object.CreateChild("Glow");
    parts.EffectSparks = &object.CreateChild("Sparks");
    parts.Tip = &object.CreateChild("Tip");
    UI::LevelUpWindowAnimation::Timings timings;
    auto& animation = object.AddComponent<UI::LevelUpWindowAnimation>(parts, timings);
    int sounds = 0;
    // The counter is captured by reference, so a sound played twice would show as 2 and not merely
    // as played.
    animation.SetLevelUpSound([&sounds] { ++sounds; });

    auto in = Start(animation.AnimationIn());
    // Checked before a frame runs: the start state has to be set at once, or the finished window
    // would flash up first.
    EXPECT_FALSE(parts.EffectSparks->ActiveSelf());
    EXPECT_FLOAT_EQ(parts.Title->Transform().LocalScale().X, 0);
    RunFor(0.2);
    EXPECT_EQ(sounds, 0) << "the sparks come once the wings have spread";
    // Long enough for the entire entrance with its default timings, 3.2 s in total.
    RunFor(3);
    ASSERT_TRUE(*in);
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(parts.EffectGlow->ActiveSelf());
    EXPECT_TRUE(parts.EffectSparks->ActiveSelf());
    for (auto* part : {parts.Title, parts.LevelContainer, parts.WingLeft, parts.WingRight, parts.Tip})
        EXPECT_FLOAT_EQ(part->Transform().LocalScale().X, 1) << part->Name();
    // The wings turn while they open, so besides their scale the rotation has to be back at zero;
    // the small tolerance allows for float rounding.
    EXPECT_NEAR(parts.WingLeft->Transform().Rotation(), 0, 1e-4);
    EXPECT_NEAR(parts.WingRight->Transform().Rotation(), 0, 1e-4);
    EXPECT_FLOAT_EQ(parts.CanvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(parts.RewardsContainer->Alpha(), 1);

    auto out = Start(animation.AnimationOut());
    RunFor(timings.CanvasFadeOutTime + Step);
    ASSERT_TRUE(*out);
    EXPECT_FLOAT_EQ(parts.CanvasGroup->Alpha(), 0);
}

class ButtonAnimationTest : public UIAnimationTest
{
protected:
    // Button and animation sit on the same object, and it is this object's scale that the tests
    // read.
    ButtonAnimationTest()
    {
        ButtonObject = &Object("Button");
        Button = &ButtonObject->AddComponent<Engine::Button>();
        Animation = &ButtonObject->AddComponent<UI::UIButtonAnimation>();
    }
    float Scale() const { return ButtonObject->Transform().LocalScale().X; }

    Engine::GameObject* ButtonObject = nullptr;
    Engine::Button* Button = nullptr;
    UI::UIButtonAnimation* Animation = nullptr;
    Engine::PointerEventData Pointer;
};

TEST_F(ButtonAnimationTest, PressShrinksAndReleaseBouncesBack)
{
    Animation->OnPointerDown(Pointer);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(Scale(), UI::UIButtonAnimation::PressedScale);
    Animation->OnPointerUp(Pointer);
    // The bounce is sampled near its top, 0.1875 s after the release; a frame may land slightly
    // beside the peak, hence the tolerance. Another 0.25 s lets it settle at 1.
    RunFor(0.1875);
    EXPECT_NEAR(Scale(), UI::UIButtonAnimation::BounceScale, 0.01);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ButtonAnimationTest, ANonInteractableButtonOnlyBouncesOnRelease)
{
    Button->SetInteractable(false);
    Animation->OnPointerDown(Pointer);
    RunFor(0.25);
    // The press is ignored while the button is not interactable, so the scale stays at 1; the
    // release below still bounces.
    EXPECT_FLOAT_EQ(Scale(), 1);
    Animation->OnPointerUp(Pointer);
    RunFor(0.1875);
    EXPECT_NEAR(Scale(), UI::UIButtonAnimation::BounceScale, 0.01);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(UIAnimationTest, HeartbeatBeatsItsCountThenRestsInALoop)
{
    struct Case
    {
        int Count;
        float Peak;
    };
    // With a count of 2 the scale has to reach 1.2; with 0 it must not rise above 1, although the
    // loop keeps running.
    for (const Case c : {Case{2, 1.2f}, Case{0, 1.0f}})
    {
        auto& object = Object("Heart");
        UI::UIHeartbeatAnimation::Settings settings;
        settings.HeartbeatCount = c.Count;
        // No separate target is given, and the scale is read from the object the component sits
        // on.
        auto& beat = object.AddComponent<UI::UIHeartbeatAnimation>(nullptr, settings);
        float peak = 0;
        // Frame is in the loop's increment, so the scale is sampled first and the starting value
        // is part of the maximum.
        for (int i = 0; i < 40; ++i, Frame())
            peak = std::max(peak, object.Transform().LocalScale().X);
        EXPECT_NEAR(peak, c.Peak, 0.01) << "count " << c.Count;
        RunFor(10);
        EXPECT_TRUE(beat.IsRunning()) << "endless";
        // Deactivating the object is what ends the endless loop; no stop call is made.
        object.SetActive(false);
        EXPECT_FALSE(beat.IsRunning());
    }
}

TEST_F(UIAnimationTest, FadePulseRunsBetweenItsAlphasWhileShown)
{
    auto& object = Object("Glow");
    auto& image = object.AddComponent<Engine::Image>();
    UI::UIFadeAnimation::Settings settings;
    auto& pulse = object.AddComponent<UI::UIFadeAnimation>(image, settings);
    EXPECT_FLOAT_EQ(image.Alpha(), settings.MinAlpha);
    // One Duration leads from the lowest alpha to the highest and the next leads back. The extra
    // Step carries over into the second check, so both allow 0.02.
    RunFor(settings.Duration + Step);
    EXPECT_NEAR(image.Alpha(), settings.MaxAlpha, 0.02);
    RunFor(settings.Duration);
    EXPECT_NEAR(image.Alpha(), settings.MinAlpha, 0.02);
    EXPECT_TRUE(pulse.IsRunning());
    object.SetActive(false);
    EXPECT_FALSE(pulse.IsRunning());
}

} // namespace
} // namespace UiTests
