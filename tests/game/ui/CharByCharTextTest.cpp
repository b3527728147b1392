/*
 * Drives the typewriter text through simulated time and checks what the label shows, when the
 * callbacks fire and when the object hides itself. Play sets up a run, attaches counting callbacks
 * and starts it; the tests then advance the clock and compare. Two callbacks are kept apart: one
 * for a reveal that ran to its end, one for a finished fade-out.
 */
#include "UiTestSupport.h"

#include "game/ui/CharByCharTextController.h"

#include <gmock/gmock.h>

namespace UiTests
{
namespace
{

namespace UI = Cindervault::UI;

class CharByCharTextTest : public UiFixture
{
protected:
    CharByCharTextTest()
    {
        Engine::GameObject& object = Scene.CreateObject("Typewriter");
        Label = &object.AddComponent<Engine::Text>();
        Typewriter = &object.AddComponent<UI::CharByCharTextController>(*Label);
    }

    // Setup goes first because it discards a pending run together with its callback. The -1 leaves
    // the step at its normal 0.1 s. The counters are not reset here, so they add up over several
    // calls in one test.
    void Play(const std::string& text, bool hideTextOnEnd)
    {
        Typewriter->Setup(text, hideTextOnEnd, -1);
        Typewriter->SetTextCompleteAction([this] { ++TextCompletes; })
            .SetCompleteAction([this] { ++Completes; });
        Typewriter->StartAnimation();
    }

    Engine::Text* Label = nullptr;
    UI::CharByCharTextController* Typewriter = nullptr;
    int TextCompletes = 0;
    int Completes = 0;
};

TEST_F(CharByCharTextTest, ATagIsRevealedWholeInAStepOfItsOwn)
{
    Play("a<b>c</b>", false);
    struct Moment
    {
        double At;
        const char* Text;
        int TextCompletes;
    };
    // Looked at between the steps, which come every 0.1 s.
    const Moment timeline[] = {{0.05, "a", 0},
                               {0.15, "a<b>", 0},
                               {0.25, "a<b>c", 0},
                               {0.35, "a<b>c</b>", 0},
                               {0.45, "a<b>c</b>", 1}};
    EXPECT_EQ(Label->GetText(), "a") << "the first character shows at once";
    for (const auto& moment : timeline)
    {
        RunUntil(moment.At);
        EXPECT_EQ(Label->GetText(), moment.Text) << "at " << moment.At << " s";
        EXPECT_EQ(TextCompletes, moment.TextCompletes) << "at " << moment.At << " s";
    }
    EXPECT_FALSE(Typewriter->IsPlaying());
    EXPECT_TRUE(Typewriter->Object().ActiveSelf());
}

TEST_F(CharByCharTextTest, AnEmptyTextCompletesAtOnceAndStaysPlayingUntilSkipped)
{
    // With no character to reveal, the completion callback runs inside StartAnimation, before any
    // frame, yet the playing state remains until SkipAnimation.
    Play("", false);
    EXPECT_EQ(TextCompletes, 1);
    EXPECT_EQ(Label->GetText(), "");
    EXPECT_TRUE(Typewriter->IsPlaying());
    RunFor(1);
    EXPECT_TRUE(Typewriter->IsPlaying());
    Typewriter->SkipAnimation();
    EXPECT_FALSE(Typewriter->IsPlaying());
}

struct SkipCase
{
    const char* Name;
    bool HideTextOnEnd;
};

class CharByCharSkipTest : public CharByCharTextTest, public ::testing::WithParamInterface<SkipCase>
{
};

TEST_P(CharByCharSkipTest, SkippingShowsTheWholeTextAndFadesOutOnlyWhenAskedTo)
{
    const bool hide = GetParam().HideTextOnEnd;
    Play("Hello there", hide);
    RunFor(0.25);
    Typewriter->SkipAnimation();
    EXPECT_EQ(Label->GetText(), "Hello there");
    EXPECT_EQ(Typewriter->IsPlaying(), hide) << "only a fade-out keeps it playing";

    RunFor(0.45);
    EXPECT_FLOAT_EQ(Label->Alpha(), 1) << "the text rests before fading";
    // Time is now 0.25 + 0.45 + 0.65 = 1.35 s. Left alone, the 11 characters would have been out
    // at 1.0 s and the completion callback would have fired at 1.1 s, so a zero count proves the
    // skip stopped the steps.
    RunFor(0.65);
    EXPECT_EQ(TextCompletes, 0) << "a skip is not a completed reveal";
    EXPECT_EQ(Label->GetText(), "Hello there") << "no further step after a skip";
    EXPECT_EQ(Completes, hide ? 1 : 0);
    EXPECT_FLOAT_EQ(Label->Alpha(), hide ? 0.0f : 1.0f);
    EXPECT_EQ(Typewriter->Object().ActiveSelf(), !hide);
    EXPECT_FALSE(Typewriter->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, CharByCharSkipTest,
                         ::testing::Values(SkipCase{"KeepsTheText", false}, SkipCase{"FadesOut", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CharByCharTextTest, SetupCancelsAPendingFadeOutAndADelayOverrideSetsTheStep)
{
    Play("ab", true);
    // The letters appear at 0 and 0.1 s and the reveal completes at 0.2 s, so at 0.3 s the run is
    // past its text and into the hiding phase.
    RunFor(0.3);
    ASSERT_TRUE(Typewriter->IsPlaying()) << "fading out";
    Typewriter->Setup("xyz", false, 0.5f);
    Typewriter->StartAnimation();
    RunFor(2);
    EXPECT_EQ(Completes, 0) << "the old fade and its callback are gone";
    EXPECT_FLOAT_EQ(Label->Alpha(), 1);
    EXPECT_TRUE(Typewriter->Object().ActiveSelf());

    Play("xyz", false);
    Typewriter->Setup("xyz", false, 0.5f);
    Typewriter->StartAnimation();
    // With a 0.5 s step, x shows at once, y at 0.5 and z at 1.0, so 0.75 s falls between the last
    // two. The normal step would have shown the whole text by now.
    RunFor(0.75);
    EXPECT_EQ(Label->GetText(), "xy");
}

} // namespace
} // namespace UiTests
