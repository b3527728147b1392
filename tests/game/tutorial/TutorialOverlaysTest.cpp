/*
 * Drives the tutorial's overlays, the finger, arrow, mask and blocker, through the steps that show
 * them, on one target box with a click-counting button. A test usually starts a step with Run,
 * advances time with Frame or RunFor, and then reads the overlay object or the returned done flag.
 * The overlay objects are shared by all steps of a test, so a step is completed and given time to
 * fade before the next one takes the same object. Waits for signals and windows, the reset of used
 * steps and an optional rendered picture are covered as well.
 */
#include "TutorialRig.h"

#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/FontSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tutorial/TutorialStepsProcessor.h"
#include "game/tutorial/objects/TutorialObjectArrowPointer.h"
#include "game/tutorial/objects/TutorialObjectBlocker.h"
#include "game/tutorial/objects/TutorialObjectFingerPointer.h"
#include "game/tutorial/objects/TutorialObjectMask.h"
#include "game/tutorial/scripts/TutorialScriptKit.h"
#include "game/tutorial/steps/TutorialStepArrowPointer.h"
#include "game/tutorial/steps/TutorialStepBlocker.h"
#include "game/tutorial/steps/TutorialStepChain.h"
#include "game/tutorial/steps/TutorialStepFingerPointer.h"
#include "game/tutorial/steps/TutorialStepMask.h"
#include "game/tutorial/steps/TutorialStepWaitForSignal.h"
#include "game/tutorial/steps/TutorialStepWaitForWindow.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace TutorialTests
{
namespace
{

using Cindervault::GlobalEnums::DirectionType;
using Tut::TutorialTargetType;

class TutorialOverlaysTest : public TutorialRig
{
protected:
    // Initialize has to come first, because the overlay objects are then requested from the
    // manager. The pouch box gets a real button so that tests can count the clicks that reach the
    // game's own UI.
    TutorialOverlaysTest()
    {
        Initialize();
        Finger = Manager->GetTutorialObject<Tut::TutorialObjectFingerPointer>();
        Arrow = Manager->GetTutorialObject<Tut::TutorialObjectArrowPointer>();
        MaskObject = Manager->GetTutorialObject<Tut::TutorialObjectMask>();
        Blocker = Manager->GetTutorialObject<Tut::TutorialObjectBlocker>();
        Pouch = &TargetBox("PouchTab", TutorialTargetType::Pouch, {400, 1500, 200, 160});
        Pouch->AddComponent<Engine::Image>();
        auto& button = Pouch->AddComponent<Engine::Button>();
        button.OnClick.AddListener([this] { ++PouchClicks; });
    }

    // Runs a step as the processor does, in a run of its own.
    std::shared_ptr<bool> Run(const Tut::TutorialStepPtr& step)
    {
        // Each call makes a new run state, attaches it, initialises the step and then starts it,
        // in that order. The name set here is the prefix that the warnings in the missing-target
        // test carry. The returned flag turns true when the step's task ends.
        auto run = std::make_shared<Tut::TutorialRunState>();
        run->TutorialName = "TestTutorial";
        step->AttachRun(run);
        step->Initialize();
        // Held until the test ends, because the step is still working when this function returns.
        _runs.push_back(run);
        return Start(Tut::TutorialStep::Run(step));
    }
    Tut::TutorialTarget* PouchTarget() const { return Pouch->GetComponent<Tut::TutorialTarget>(); }
    // Reads the arrow's image rather than its root object, since the bounce is measured on the
    // picture.
    Engine::Vec2 ArrowPicturePosition() const { return Arrow->ArrowImage()->Transform().WorldPosition(); }

    Tut::TutorialObjectFingerPointer* Finger = nullptr;
    Tut::TutorialObjectArrowPointer* Arrow = nullptr;
    Tut::TutorialObjectMask* MaskObject = nullptr;
    Tut::TutorialObjectBlocker* Blocker = nullptr;
    Engine::GameObject* Pouch = nullptr;
    int PouchClicks = 0;

private:
    std::vector<std::shared_ptr<Tut::TutorialRunState>> _runs;
};

TEST_F(TutorialOverlaysTest, AFlippedFingerIsMirroredAndItsBubbleShowsOnlyWithText)
{
    auto plain = std::make_shared<Tut::TutorialStepFingerPointer>(PouchTarget(), Finger);
    plain->FlipX();
    Run(plain);
    Frame();
    // A reference to the finger's parts, used for both steps below because they show the same
    // object.
    const auto& parts = Finger->GetParts();
    // A scale of -1 on X mirrors the picture and leaves its height alone.
    EXPECT_EQ(parts.FingerTransform->LocalScale(), (Engine::Vec2{-1, 1}));
    EXPECT_FALSE(parts.TextContainerTransform->Object().ActiveSelf());
    plain->Complete();
    // Half a second is enough for the fade-out, after which the object must be inactive.
    RunFor(0.5);
    EXPECT_FALSE(Finger->Object().ActiveSelf());

    auto talking = std::make_shared<Tut::TutorialStepFingerPointer>(PouchTarget(), Finger);
    talking->AddText("Tap the pouch");
    Run(talking);
    Frame();
    // The second step did not ask for a flip, so the mirroring left on the shared finger by the
    // first must be undone.
    EXPECT_EQ(parts.FingerTransform->LocalScale(), (Engine::Vec2{1, 1}));
    EXPECT_TRUE(parts.TextContainerTransform->Object().ActiveSelf());
    EXPECT_EQ(parts.Text->GetText(), "Tap the pouch");
}

TEST_F(TutorialOverlaysTest, AFollowedTargetThatGoesAwayHidesThePointerAtOnce)
{
    Run(std::make_shared<Tut::TutorialStepFingerPointer>(PouchTarget(), Finger));
    Frame();
    EXPECT_TRUE(Finger->Object().ActiveSelf());
    // The target is switched off while the step is still running. A single frame is allowed, far
    // less than the half second other tests give a fade.
    Pouch->SetActive(false);
    Frame();
    EXPECT_FALSE(Finger->Object().ActiveSelf()) << "no fade: hidden on the next follow pass";
}

TEST_F(TutorialOverlaysTest, TheMaskFadesToTheTemplatesAlphasAndGoesAfterItsFadeOut)
{
    auto step = std::make_shared<Tut::TutorialStepMask>(PouchTarget(), MaskObject);
    Run(step);
    // The extra 0.1 s carries the clock past the end of the fade, so the final alphas are compared
    // and not values on the way there.
    RunFor(Settings->Mask.FadeInTime + 0.1);
    auto* dim = MaskObject->Object().GetComponent<Engine::HoleMask>();
    EXPECT_FLOAT_EQ(dim->Alpha(), Settings->Mask.BackAlpha);
    EXPECT_FLOAT_EQ(MaskObject->Object().GetComponentInChildren<Engine::Image>()->Alpha(),
                    Settings->Mask.HoleAlpha);
    EXPECT_FALSE(dim->RaycastTarget()) << "without a click action touches pass through";
    step->Complete();
    // Checked halfway, the mask is still up. Another full fade-out time then brings the total to
    // one and a half times the fade, safely past its end.
    RunFor(Settings->Mask.FadeOutTime / 2);
    EXPECT_TRUE(MaskObject->Object().ActiveSelf());
    RunFor(Settings->Mask.FadeOutTime);
    EXPECT_FALSE(MaskObject->Object().ActiveSelf());
}

TEST_F(TutorialOverlaysTest, AMaskWithAClickActionEndsOnItsFirstTap)
{
    int clicks = 0;
    auto step = std::make_shared<Tut::TutorialStepMask>(PouchTarget(), MaskObject);
    // One press should run this action once: it clicks the button inside the target, which raises
    // PouchClicks, and then counts itself.
    step->SetClickAction([&] { Tut::TutorialScriptKit::ClickFirstButtonIn(PouchTarget()), ++clicks; });
    auto done = Run(step);
    Frame();
    auto* button = MaskObject->Object().GetComponent<Engine::Button>();
    button->Press();
    // The press completes the step; the frame lets the waiting task notice it and finish.
    Frame();
    EXPECT_TRUE(*done);
    EXPECT_EQ(PouchClicks, 1);
    // The mask's button can still be pressed after the step is over, but the action must not run
    // again.
    button->Press();
    EXPECT_EQ(clicks, 1) << "later taps do nothing";
}

TEST_F(TutorialOverlaysTest, AMissingTargetLeavesTheMaskAndAPlacedFingerDownAndSaysWhich)
{
    Engine::LogCapture capture;
    // No box with the Memory tag was created, so the lookup finds nothing to show.
    auto mask = std::make_shared<Tut::TutorialStepMask>(
        Targets.GetTutorialTargetByTag(TutorialTargetType::Memory), MaskObject);
    // The tag is handed over separately so that the warning can name the target even though there
    // is none to ask.
    mask->SetTargetTag(TutorialTargetType::Memory);
    Run(mask);
    auto finger = std::make_shared<Tut::TutorialStepFingerPointer>(nullptr, Finger);
    // A finger that does not follow is placed once, so a missing target has to be noticed at the
    // start and not on a follow pass.
    finger->SetFollowingTarget(false);
    Run(finger);
    Frame();
    EXPECT_FALSE(MaskObject->Object().ActiveSelf());
    EXPECT_FALSE(Finger->Object().ActiveSelf());
    EXPECT_TRUE(
        capture.Contains(Engine::LogLevel::Warning, "TestTutorial: the mask has no shown target Memory"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "TestTutorial: the finger has no shown target"));
    // Scripts may pass on the result of a failed lookup, so a null target must be accepted here.
    EXPECT_NO_THROW(Tut::TutorialScriptKit::ClickFirstButtonIn(nullptr));
}

TEST_F(TutorialOverlaysTest, ArrowsBounceAwayFromTheirSideOnScreen)
{
    TargetBox("HpBar", TutorialTargetType::HpBar, {100, 100, 400, 60});
    struct Case
    {
        DirectionType Align;
        bool MovesRight;
    };
    // Left and Right are both expected to move towards larger X, Top and Bottom both towards
    // smaller Y, which is up because Y grows downwards on screen.
    for (const Case c : {Case{DirectionType::Left, true}, Case{DirectionType::Right, true},
                         Case{DirectionType::Top, false}, Case{DirectionType::Bottom, false}})
    {
        SCOPED_TRACE(Cindervault::GlobalEnums::ToString(c.Align));
        auto step = std::make_shared<Tut::TutorialStepArrowPointer>(
            Targets.GetTutorialTargetByTag(TutorialTargetType::HpBar), Arrow);
        step->SetArrowAlign(c.Align);
        Run(step);
        Frame();
        const Engine::Vec2 start = ArrowPicturePosition();
        // Sampled at nine tenths of the move time, late enough for a clear shift but before the
        // move ends and the picture could turn back.
        RunFor(Settings->Animation("TutorialArrowPointerAnimation").Float("_moveTime") * 0.9);
        const Engine::Vec2 now = ArrowPicturePosition();
        if (c.MovesRight)
            EXPECT_GT(now.X - start.X, 20);
        else
            EXPECT_LT(now.Y - start.Y, -20) << "up on screen";
        step->Complete();
        // The same arrow object serves all four cases, so it gets time to fade out before the next
        // step takes it over.
        RunFor(0.5);
    }
}

TEST_F(TutorialOverlaysTest, AnInfiniteBlockerBlocksUntilTheProcessorMovesOnThenStaysUp)
{
    int clicks = 0;
    auto blocker = std::make_shared<Tut::TutorialStepBlocker>(Blocker, true);
    // SetClickAction returns the step itself, which lets the fake tutorial configure it and list
    // it in one expression.
    FakeTutorial tutorial([&] { return Tut::TutorialSteps{blocker->SetClickAction([&] { ++clicks; })}; });
    Tut::TutorialStepsProcessor processor("TestTutorial");
    processor.Initialize(&tutorial);
    auto done = Start(processor.Process());
    Frame();
    EXPECT_TRUE(Blocker->IsBlocking());
    auto* button = Blocker->Object().GetComponent<Engine::Button>();
    button->Press();
    button->Press();
    // Unlike a mask with a click action, the blocker survives its taps: both presses are counted
    // and the step is still running.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(*done);
    // Ends the current step from outside, the one way out that this test gives an infinite
    // blocker.
    processor.Complete();
    Frame();
    EXPECT_TRUE(*done);
    // Blocking stops but the object stays active, so "not blocking" and "hidden" are separate
    // states here.
    EXPECT_FALSE(Blocker->IsBlocking());
    EXPECT_TRUE(Blocker->Object().ActiveSelf());
}

TEST_F(TutorialOverlaysTest, ASignalWaitHearsOnlyWhatCameAfterItBeganAndServesOneWait)
{
    // Fired before the wait exists, so it must not be counted; the same signal sent after the
    // start must end it.
    Bus.Fire(Events::MonsterDeathSignal(nullptr));
    auto wait = std::make_shared<Tut::TutorialStepWaitForSignal<Events::MonsterDeathSignal>>(&Bus);
    auto first = Run(wait);
    Frame();
    EXPECT_FALSE(*first);
    Bus.Fire(Events::MonsterDeathSignal(nullptr));
    Frame();
    EXPECT_TRUE(*first);
    // Starts the step directly instead of through the Run helper, which would attach a new run
    // state and initialise it again. The flag is already true without a frame.
    auto again = Start(Tut::TutorialStep::Run(wait));
    EXPECT_TRUE(*again) << "processed again in the same run, it ends at its first test";
}

TEST_F(TutorialOverlaysTest, AReusedOverlayStepMustBeResetOrItEndsAtOnce)
{
    auto arrow = std::make_shared<Tut::TutorialStepArrowPointer>(PouchTarget(), Arrow);
    // The values set here all differ from the ones expected after Reset, so a field that Reset
    // forgets is found.
    arrow->SetArrowAlign(DirectionType::Left)->SetScale(0.5f)->SetOffset({10, 20});
    auto finger = std::make_shared<Tut::TutorialStepFingerPointer>(PouchTarget(), Finger);
    finger->FlipX()->SetAngle(30)->SetScale(2)->SetCircleEnabled(false)->SetFollowingTarget(false)->AddText(
        "x");
    auto mask = std::make_shared<Tut::TutorialStepMask>(PouchTarget(), MaskObject);
    mask->SetBackAlpha(0.2f)->SetOffset({5, 5});
    std::vector<Tut::TutorialStepPtr> steps{arrow, finger, mask};
    for (const auto& step : steps)
    {
        Run(step);
        Frame();
        step->Complete();
        // Run attaches a new run state here, yet the step still ends at once: being completed is
        // remembered by the step, and a new run does not clear it.
        EXPECT_TRUE(*Run(step)) << "completed and not reset: over at its first test";
    }
    // Lets the overlays finish fading before the same objects are used again.
    RunFor(0.5);
    arrow->Reset();
    EXPECT_EQ(arrow->ArrowAlign, DirectionType::Top);
    EXPECT_EQ(arrow->Scale, 1);
    EXPECT_EQ(arrow->Offset, (Engine::Vec2{0, 0}));
    finger->Reset();
    EXPECT_FALSE(finger->IsFlipX);
    EXPECT_EQ(finger->Angle, 0);
    EXPECT_EQ(finger->Scale, 1);
    EXPECT_TRUE(finger->IsCircleEnabled);
    EXPECT_TRUE(finger->IsFollowingTarget);
    EXPECT_TRUE(finger->Texts.empty());
    // Set here just so that Reset has a click action to remove.
    mask->SetClickAction([] {});
    mask->Reset();
    EXPECT_FALSE(mask->HasClickAction());
    // -1 lies outside the alpha range, so it cannot be mistaken for a chosen value. A mask whose
    // alpha was not set fades to the one in the settings, as the fade test checks.
    EXPECT_EQ(mask->BackAlpha, -1);
    for (const auto& step : steps)
        EXPECT_FALSE(*Run(step)) << "reset: it shows its overlay again and waits";
}

TEST_F(TutorialOverlaysTest, AWindowWaitEndsAtOnceWhenTheWindowIsAlreadyTheActiveOne)
{
    // The manager and both windows are built by hand, so the test decides which one is active.
    auto& ui = Root.CreateChild("UIManager").AddComponent<Cindervault::UI::UIManager>();
    auto& dialogue = Root.CreateChild("DialogueWindow").AddComponent<Cindervault::UI::UIWindow>();
    dialogue.WindowType = Cindervault::GlobalEnums::WindowType::DialogueWindow;
    auto& other = Root.CreateChild("MapWindow").AddComponent<Cindervault::UI::UIWindow>();
    other.WindowType = Cindervault::GlobalEnums::WindowType::MapWindow;
    // Another window is active first, to show that the wait ignores it. It ends one frame after
    // the dialogue takes over.
    ui.SetActiveWindow(&other);
    auto wait = Run(std::make_shared<Tut::TutorialStepWaitForWindow>(
        Cindervault::GlobalEnums::WindowType::DialogueWindow, &ui));
    Frame();
    EXPECT_FALSE(*wait);
    ui.SetActiveWindow(&dialogue);
    Frame();
    EXPECT_TRUE(*wait);
    // A new step for a window that is already active is done on return, with no frame run.
    EXPECT_TRUE(*Run(std::make_shared<Tut::TutorialStepWaitForWindow>(
        Cindervault::GlobalEnums::WindowType::DialogueWindow, &ui)));
}

TEST_F(TutorialOverlaysTest, TheKitsClickReachesAButtonThatIsNotInteractable)
{
    // A tutorial can lock the button for the player and still press it itself, so the kit's click
    // must reach the listener regardless.
    Pouch->GetComponent<Engine::Button>()->SetInteractable(false);
    Tut::TutorialScriptKit::ClickFirstButtonIn(PouchTarget());
    EXPECT_EQ(PouchClicks, 1);
}

// Set CV_WINDOW_PNG_DIR to look at the finger over the masked pouch tab and the arrows on the bars.
TEST_F(TutorialOverlaysTest, RendersTheOverlaysForALook)
{
    const char* dir = std::getenv("CV_WINDOW_PNG_DIR");
    if (!dir)
        GTEST_SKIP() << "set CV_WINDOW_PNG_DIR to look at the overlays";
    Engine::FontSystem realFonts;
    Engine::Text::SetDefaultFontProvider(&realFonts);
    // The same size as the offscreen renderer below, so one canvas unit is one pixel in the saved
    // picture.
    RootCanvas.SetScreenSize({1080, 1920});
    // Stand-ins for the HUD: three bars at the top, three inventory tabs at the bottom.
    const char* bars[] = {"HpBar", "MpBar", "EpBar"};
    const Engine::Color colours[] = {{0.7f, 0.15f, 0.12f, 1}, {0.2f, 0.4f, 0.85f, 1}, {0.85f, 0.7f, 0.2f, 1}};
    const TutorialTargetType tags[] = {TutorialTargetType::HpBar, TutorialTargetType::MpBar,
                                       TutorialTargetType::EpBar};
    // The bars start at Y 90, 180 and 270 and are 56 high, which leaves 34 between them.
    for (int i = 0; i < 3; ++i)
        TargetBox(bars[i], tags[i], {240, 90.f + i * 90, 480, 56})
            .AddComponent<Engine::Image>()
            .SetColor(colours[i]);
    Pouch->GetComponent<Engine::Image>()->SetColor({0.45f, 0.35f, 0.25f, 1});
    // Together with the pouch at X 400 this makes three tabs, each 200 wide with gaps of 80.
    for (float x : {120.f, 680.f})
        Box(Root, "Tab", {x, 1500, 200, 160})
            .AddComponent<Engine::Image>()
            .SetColor({0.45f, 0.35f, 0.25f, 1});

    std::vector<Tut::TutorialObjectArrowPointer*> arrows;
    // A coroutine lambda without captures: the closure is gone once this statement ends, so
    // whatever the body needs after a suspension must come in as parameters. Both referenced
    // objects outlive the task.
    Start(
        [](Tut::TutorialManager& manager,
           std::vector<Tut::TutorialObjectArrowPointer*>& out) -> Engine::Task<void>
        { out = co_await manager.GetTutorialObjects<Tut::TutorialObjectArrowPointer>(3); }(*Manager, arrows));
    // No frame has run since the request, so the three arrows must have been delivered before
    // Start returned.
    for (int i = 0; i < 3; ++i)
        Run(std::make_shared<Tut::TutorialStepArrowPointer>(Targets.GetTutorialTargetByTag(tags[i]),
                                                            arrows[i])
                ->SetArrowAlign(DirectionType::Right)
                ->SetScale(0.5f)
                ->SetOffset({160, 0}));
    auto finger = std::make_shared<Tut::TutorialStepFingerPointer>(PouchTarget(), Finger);
    finger->AddText("Tap the <b>pouch</b> to open it");
    Run(finger);
    Run(std::make_shared<Tut::TutorialStepMask>(PouchTarget(), MaskObject));
    // Moved behind its siblings in order, so the overlays are drawn on top of the boxes added
    // since the fixture was built.
    Layer.SetAsLastSibling();
    RunFor(0.45);

    Engine::DrawList list;
    // The layout is brought up to date first, because the draw list is built from the positions it
    // sets.
    RootCanvas.UpdateLayout();
    RootCanvas.BuildDrawList(list);
    auto renderer = Engine::SdlRenderer::CreateOffscreen({1080, 1920});
    // Stops here when no offscreen renderer can be made, as the next lines dereference it.
    ASSERT_NE(renderer, nullptr);
    renderer->Render(list, {0.08f, 0.06f, 0.07f, 1});
    EXPECT_TRUE(renderer->SavePng(std::filesystem::path(dir) / "tutorial_overlays.png"));
}

} // namespace
} // namespace TutorialTests
