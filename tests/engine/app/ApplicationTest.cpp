/*
 * Tests the application's life from start to shutdown: its frame loop, canvases and labels, input,
 * screenshots, quit signals and the lock on its data folder. A test fills in AppOptions first and
 * then either calls Run, which plays frames up to a limit and returns an exit code, or calls Start
 * and steps with RunFrame to look between frames. Small components placed in the scene by the
 * build callback cause an event in a chosen frame or record what reached them through references
 * to the test's locals. The applications run headless, on a temporary data folder owned by the
 * fixture.
 */
#include "engine/app/Application.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/ScreenFontProvider.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/di/IDisposable.h"
#include "engine/input/EventSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextureRegistry.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace
{

// Reports a click into the test's own variable, so the test needs no pointer to the component. It
// shares an object with an Image in the input test.
class ClickFlag : public Component, public IPointerClickHandler
{
public:
    explicit ClickFlag(bool& clicked) : _clicked(clicked) {}
    void OnPointerClick(PointerEventData&) override { _clicked = true; }

private:
    bool& _clicked;
};

// Raises a signal in the given frame's update, as a terminal or a service manager would.
class RaiseSignal : public Component
{
public:
    RaiseSignal(int signal, int frame) : _signal(signal), _frame(frame) {}
    void Update(float) override
    {
        // Counts this component's own updates from 1, so a frame of 3 raises the signal in its
        // third update. The equality makes it fire once and not again in later frames.
        if (++_seen == _frame)
            std::raise(_signal);
    }

private:
    int _signal;
    int _frame;
    int _seen = 0;
};

// Destroys its own object in the given frame's update.
class SelfDestruct : public Component
{
public:
    explicit SelfDestruct(int frame) : _frame(frame) {}
    void Update(float) override
    {
        // The object goes away from within its own update, before the frame is drawn, which is the
        // moment the drawing test is about.
        if (++_seen == _frame)
            GetScene().Destroy(Object());
    }

private:
    int _frame;
    int _seen = 0;
};

// Counts the layout passes that reach it.
class LayoutCounter : public Component, public ILayoutController
{
public:
    explicit LayoutCounter(int& passes) : _passes(passes) {}
    // The axis is ignored and the calls alone are counted, so one full layout of both axes adds 2.
    void SetLayout(int) override { ++_passes; }

private:
    int& _passes;
};

// Writes its disposal into the same list as the shutdown hook, which makes the order of the two
// visible. Calls is borrowed and has to be set before the container disposes the service.
struct Journal : IDisposable
{
    std::vector<std::string>* Calls = nullptr;
    void Dispose() override { Calls->push_back("dispose"); }
};

// Both references outlive the suspension, as a coroutine keeps the reference and not the value;
// they have to name variables that stay alive until the flow has resumed.
Task<void> WaitForClick(Application& app, const bool& clicked, int& resumedAt)
{
    co_await WaitUntil([&clicked] { return clicked; });
    resumedAt = app.FrameCount() + 1; // the frame counter moves on after the flows have run
}

// The folder belongs to the fixture and so outlives the applications that the test bodies create
// on it.
struct ApplicationTest : ::testing::Test
{
    TestSupport::TempDir data;

    // Draws nothing unless a test asks for another renderer; the screenshot tests do, since they
    // read real pixels. Two calls within one test name the same data folder.
    AppOptions Options(RendererKind renderer = RendererKind::Null)
    {
        AppOptions options;
        options.Headless = true;
        options.Renderer = renderer;
        options.DataDir = data.Path();
        options.AssetsDir = TestSupport::SourceDir() / "assets";
        options.WindowWidth = 270;
        options.WindowHeight = 480;
        return options;
    }
};

TEST_F(ApplicationTest, FrameLimitEndsTheRunWithZeroOnVirtualTime)
{
    AppOptions options = Options();
    options.Frames = 90;
    Application app(options);
    EXPECT_EQ(app.Run({}), 0);
    EXPECT_EQ(app.FrameCount(), 90);
    EXPECT_TRUE(app.Clock().IsVirtual());
    // Virtual time moves by a fixed step, not by the real clock: 90 frames at 1/60 of a second
    // make 1.5 seconds however fast the test runs.
    EXPECT_NEAR(app.Clock().Time(), 1.5, 1e-9);
}

TEST_F(ApplicationTest, CanvasesFollowTheScreenAndServicesAreInTheContainer)
{
    Application app(Options());
    Canvas* lateCanvas = nullptr;
    ASSERT_TRUE(app.Start(
        [&](Application& a)
        {
            EXPECT_EQ(&a.GetContainer().Resolve<Scene>(), &a.GetScene());
            EXPECT_EQ(&a.GetContainer().Resolve<Prefs>(), &a.Preferences());
            EXPECT_NE(a.GetContainer().TryResolve<TemplateInstantiator>(), nullptr);
            // A canvas made the plain way, not through the application, still gets the screen size.
            lateCanvas = &a.GetScene().CreateObject("late").AddComponent<Canvas>();
        }));
    // The late canvas was made without being told the screen size, so one frame has to pass before
    // it can be checked.
    app.RunFrame();
    EXPECT_EQ(lateCanvas->ScreenSize(), (Vec2{270, 480}));
    // At 270 pixels and a scale of 0.25 the canvas is 1080 units wide.
    EXPECT_FLOAT_EQ(lateCanvas->ScaleFactor(), 0.25f);
    EXPECT_FLOAT_EQ(app.CreateCanvas("ui").ScaleFactor(), 0.25f);
}

TEST_F(ApplicationTest, LabelsAreLaidOutAgainWhenTheScreenScaleChanges)
{
    Application app(Options());
    Text* label = nullptr;
    ASSERT_TRUE(app.Start(
        [&](Application& a)
        {
            GameObject& o = a.CreateCanvas("ui").Object().CreateChild("label");
            o.Transform().SetSizeDelta({800, 100});
            label = &o.AddComponent<Text>();
            label->SetText("W");
        }));
    // Screen pixels the glyph's quad covers per texel of its bitmap: 1 when it is copied texel for texel.
    auto pixelsPerTexel = [&]
    {
        const CharacterInfo& w = label->TextInfo().Characters.at(0);
        // Texture coordinates run from 0 to 1 across the atlas, so their difference times the
        // atlas width gives texels. A quad 40 units wide at a scale of 0.25 covers 10 pixels; with
        // 10 texels behind it the result is 1.
        const float texels = (w.Uvs[1].X - w.Uvs[0].X) * TextureRegistry::Main().Size(w.Atlas).X;
        return (w.Vertices[1].X - w.Vertices[0].X) * app.LabelFonts().Scale() / texels;
    };
    app.RunFrame();
    EXPECT_FLOAT_EQ(app.LabelFonts().Scale(), 0.25f);
    EXPECT_FLOAT_EQ(pixelsPerTexel(), 1.0f);

    // A canvas drawn underneath at one unit per pixel now sets the scale the labels are made for.
    Canvas& base = app.CreateCanvas("base", -1);
    // The reference equals the window's size, which makes this canvas's scale 1.
    base.SetReferenceResolution({270, 480});
    app.RunFrame();
    EXPECT_FLOAT_EQ(app.LabelFonts().Scale(), 1.0f);
    // Still 1 although the scale grew fourfold, which means the label got a new, larger bitmap:
    // the 40 unit quad now needs 40 texels. Keeping the old 10 would give 4.
    EXPECT_FLOAT_EQ(pixelsPerTexel(), 1.0f);
}

TEST_F(ApplicationTest, InputReachesHandlersAndWaitingFlowsInTheSameFrame)
{
    Application app(Options());
    bool clicked = false;
    int resumedAt = 0;
    ASSERT_TRUE(app.Start(
        [&](Application& a)
        {
            GameObject& root = a.CreateCanvas("ui").Object();
            GameObject& button = root.CreateChild("button");
            // Fills the canvas, so the pointer at (100, 100) lies on the button.
            button.Transform().Stretch();
            button.AddComponent<Image>();
            button.AddComponent<ClickFlag>(clicked);
            a.GetScheduler().Start(WaitForClick(a, clicked, resumedAt));
        }));
    // Press and release are given a frame each after this first one, so the click falls in the
    // third frame.
    app.RunFrame();
    app.Events().InjectPointerDown(EventSystem::MousePointerId, {100, 100});
    app.RunFrame();
    app.Events().InjectPointerUp(EventSystem::MousePointerId, {100, 100});
    app.RunFrame();
    EXPECT_TRUE(clicked);
    // The flow runs while the counter still stands at 2 and adds one. A result of 4 would mean
    // that it woke a frame after the click.
    EXPECT_EQ(resumedAt, 3);
}

TEST_F(ApplicationTest, AnObjectDestroyedDuringAFrameIsNotDrawnInIt)
{
    Application app(Options());
    ASSERT_TRUE(app.Start(
        [](Application& a)
        {
            GameObject& root = a.CreateCanvas("ui").Object();
            GameObject& box = root.CreateChild("box");
            box.AddComponent<Image>();
            box.AddComponent<SelfDestruct>(2);
        }));
    app.RunFrame();
    // Shows that the box is drawn while it lives; without this the empty list below could pass for
    // the wrong reason.
    EXPECT_EQ(app.LastDrawList().Commands().size(), 1u);
    app.RunFrame();
    EXPECT_TRUE(app.LastDrawList().Commands().empty());
    EXPECT_EQ(app.GetScene().FindObject("box"), nullptr);
}

TEST_F(ApplicationTest, WithoutADrawListAFrameStillLaysTheScreensOut)
{
    AppOptions options = Options();
    // Has to be switched off before the application is built from these options.
    options.BuildsDrawList = false;
    Application app(std::move(options));
    int passes = 0;
    ASSERT_TRUE(app.Start(
        [&](Application& a)
        {
            GameObject& root = a.CreateCanvas("ui").Object();
            GameObject& box = root.CreateChild("box");
            box.AddComponent<Image>();
            box.AddComponent<LayoutCounter>(passes);
        }));
    app.RunFrame();
    EXPECT_TRUE(app.LastDrawList().Commands().empty());
    EXPECT_EQ(passes, 2) << "one pass along each axis";
}

TEST_F(ApplicationTest, ShutdownRunsTheHooksThenDisposesServicesOnce)
{
    // The list is declared before the application and so outlives it, as both the hook and the
    // service write to it through a reference or pointer.
    std::vector<std::string> calls;
    auto journal = std::make_shared<Journal>();
    journal->Calls = &calls;
    AppOptions options = Options();
    options.Frames = 3;
    Application app(options);
    int result = app.Run(
        [&](Application& a)
        {
            // Bound under its interfaces as well, so that the container can find it as something
            // to dispose.
            a.GetContainer().BindInstance(journal).WithInterfaces();
            a.AddShutdownHook(
                {"save", [&] { calls.push_back("save"); }, nullptr, std::chrono::milliseconds(2000)});
        });
    // Run has already shut down by now, so this second call must add nothing. Comparing the whole
    // list catches a wrong order as well as a repeated entry.
    app.Shutdown();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "dispose"}));
}

TEST_F(ApplicationTest, AGameThatCannotBeBuiltEndsTheRunWithAnError)
{
    LogCapture log;
    Application app(Options());
    // The exception must not leave Run: it becomes the exit code 1 and an error in the log that
    // carries its text.
    EXPECT_EQ(app.Run([](Application&) { throw std::runtime_error("no levels"); }), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no levels"));
}

TEST_F(ApplicationTest, ScreenshotIsTakenOnTheLastFrameUnlessAnotherIsNamed)
{
    struct Case
    {
        int Frames;
        std::optional<int> ScreenshotFrame;
        bool Warned;
    };
    // With no frame named the picture comes from the last one, frame 4. Naming 2 of 6 takes frame
    // 2. Naming 50 in a run of 3 cannot be reached, so frame 3 is taken with a warning. The
    // differing lengths also keep the file names apart.
    for (const Case& c : {Case{4, std::nullopt, false}, Case{6, 2, false}, Case{3, 50, true}})
    {
        // Made anew for each case, so a message from the case before cannot satisfy the checks
        // below.
        LogCapture log;
        AppOptions options = Options(RendererKind::Automatic);
        options.Frames = c.Frames;
        options.ScreenshotFrame = c.ScreenshotFrame;
        options.ScreenshotFile = data.Path() / ("shot" + std::to_string(c.Frames) + ".png");
        Application app(options);
        ASSERT_EQ(app.Run([](Application& a) { a.SetClearColor({1, 0, 0, 1}); }), 0);
        TextureImage image;
        ASSERT_TRUE(PngFile::Load(options.ScreenshotFile, image)) << c.Frames;
        EXPECT_EQ(image.Width, 270);
        EXPECT_EQ(image.Height, 480);
        // The first byte is the red channel of the clear color, which proves that the file holds
        // the drawn frame and not an empty image.
        EXPECT_EQ(image.Pixels[0], 255);
        const int expectedFrame = c.ScreenshotFrame && !c.Warned ? *c.ScreenshotFrame : c.Frames;
        EXPECT_TRUE(log.Contains("Screenshot of frame " + std::to_string(expectedFrame))) << c.Frames;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "before screenshot frame"), c.Warned) << c.Frames;
    }
}

TEST_F(ApplicationTest, AScreenshotThatCannotBeWrittenFailsTheRun)
{
    LogCapture log;
    AppOptions options = Options(RendererKind::Automatic);
    options.Frames = 2;
    // The folder in between is not created, so writing the file fails although the frames
    // themselves run.
    options.ScreenshotFile = data.Path() / "missing-folder" / "shot.png";
    Application app(options);
    EXPECT_EQ(app.Run({}), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not write the screenshot"));
}

// Closing the terminal (hangup) must save like Ctrl+C (interrupt) and a service stop (terminate), not kill
// the game with the player's last changes unwritten.
TEST_F(ApplicationTest, QuitSignalsEndTheRunThroughTheShutdownHooks)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
    {
        SCOPED_TRACE(signal);
        AppOptions options = Options();
        // A limit far beyond the expected end, so stopping at frame 4 can be put down to the
        // signal.
        options.Frames = 600;
        Application app(options);
        bool saved = false;
        const int result = app.Run(
            [&](Application& a)
            {
                // Without the application's handling, the default action of these three signals
                // would end the whole test program here.
                a.GetScene().CreateObject("signal").AddComponent<RaiseSignal>(signal, 3);
                a.AddShutdownHook({"save", [&] { saved = true; }, nullptr, std::chrono::milliseconds(2000)});
            });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(app.FrameCount(), 4) << "taken up as the next frame begins";
        EXPECT_TRUE(saved);
    }
}

TEST(QuitSignalsTest, ASecondSignalEndsTheProgramAtOnce)
{
    // The second signal is meant to kill the process, so it is raised in a child and the parent
    // looks at how the child ended.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        QuitSignals signals;
        std::raise(SIGTERM);
        // Exit code 2 means the first signal was not recorded, and 3 that the child survived the
        // second. _exit leaves at once, without running the exit handlers the child copied from
        // the test program.
        if (signals.Received() != SIGTERM)
            ::_exit(2);
        std::raise(SIGTERM);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells a death by signal from an ordinary exit; the exit code in the message then shows which
    // step in the child went wrong.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

TEST_F(ApplicationTest, AReportedFailureRunsTheFramesAndEndsWithAnError)
{
    LogCapture log;
    AppOptions options = Options();
    options.Frames = 5;
    Application app(options);
    // Unlike an exception while building, a reported failure lets the run go on: the five frames
    // are played and just the exit code turns to 1.
    EXPECT_EQ(app.Run([](Application& a) { a.ReportFailure("The tables could not be read"); }), 1);
    EXPECT_EQ(app.FrameCount(), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The tables could not be read"));
}

TEST_F(ApplicationTest, ASecondCopyOnTheSameDataFolderDoesNotStart)
{
    LogCapture log;
    Application first(Options());
    ASSERT_TRUE(first.Start({}));
    {
        // Uses the same folder while the first copy holds it, so Start has to refuse. The message
        // must name the folder, so that the player can tell which one is taken.
        Application second(Options());
        EXPECT_FALSE(second.Start({}));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Another copy of"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, data.Path().string()));
    }
    // The first application still exists after this call, so it is the shutdown and not its
    // destruction that frees the folder.
    first.Shutdown();
    Application third(Options());
    EXPECT_TRUE(third.Start({})) << "the folder is free once the first copy has shut down";
}

} // namespace
