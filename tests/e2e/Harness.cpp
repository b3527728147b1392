/*
 * Runs one headless application for a test and moves it on only when the test asks. The
 * constructor settles the data folder, lets the build fill it if it is empty, then starts the game
 * and remembers whether that worked. Waiting, gestures, touches and keys all end up in Step, so
 * input is followed by the frames that process it. After a failed start Step does nothing.
 */
#include "Harness.h"

#include "engine/input/EventSystem.h"
#include "engine/input/GestureInjector.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <thread>

namespace TestSupport
{

using namespace Engine;

Harness::Harness(Application::BuildGame build) : Harness(std::move(build), Settings{}) {}

// A plain build carries no folder preparation, so an empty folder stays empty until the game
// itself writes to it.
Harness::Harness(Application::BuildGame build, Settings settings)
    : Harness(GameBuild{std::move(build), {}}, std::move(settings))
{
}

Harness::Harness(GameBuild game) : Harness(std::move(game), Settings{}) {}

Harness::Harness(GameBuild game, Settings settings)
{
    AppOptions options;
    // The game's own name, which its screens show.
    options.Name = "Cindervault";
    options.Headless = true;
    options.Seed = settings.Seed;
    options.Language = settings.Language;
    options.WindowWidth = settings.Width;
    options.WindowHeight = settings.Height;
    options.Renderer = settings.Renderer;
    options.AssetsDir = settings.AssetsDir;
    _dataDirPath = settings.DataDir.empty() ? _dataDir.Path() : settings.DataDir;
    options.DataDir = _dataDirPath;
    // Existence is tested first because is_empty throws for a missing path. The preparation may
    // run a whole session of its own in this folder, so it has to finish before the application
    // below is made.
    if (game.PrepareEmptyFolder &&
        (!std::filesystem::exists(_dataDirPath) || std::filesystem::is_empty(_dataDirPath)))
    {
        Settings first = settings;
        // The caller's setting may be blank, so the preparation is given the folder actually
        // chosen.
        first.DataDir = _dataDirPath;
        game.PrepareEmptyFolder(first);
    }
    _app = std::make_unique<Application>(std::move(options));
    _started = _app->Start(game.Build);
}

Harness::~Harness()
{
    _app->Shutdown();
}

void Harness::Step(int frames)
{
    for (int i = 0; i < frames && _started; ++i)
        _app->RunFrame();
}

void Harness::AdvanceSeconds(double seconds)
{
    // Part frames round up, and the small term absorbs floating-point excess: a quotient of 12.5
    // gives 13 frames, 30.0000000001 gives 30 and not 31.
    Step(static_cast<int>(std::ceil(seconds / _app->Clock().Step() - 1e-9)));
}

bool Harness::WaitUntil(const std::function<bool()>& condition, double maxSeconds)
{
    const int limit = static_cast<int>(std::ceil(maxSeconds / _app->Clock().Step() - 1e-9));
    for (int i = 0; i < limit; ++i)
    {
        if (condition())
            return true;
        Step();
    }
    // The last frame may have met the condition, so it is checked once more.
    return condition();
}

bool Harness::WaitUntilReal(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        Step();
        // The short sleep leaves time for worker threads, whose progress is not tied to frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

GameObject* Harness::Find(std::string_view pathOrName) const
{
    Scene& scene = _app->GetScene();
    const auto slash = pathOrName.find('/');
    if (slash == std::string_view::npos)
        return scene.FindObject(pathOrName);
    // For "UiRoot/Table/Shade" the root is "UiRoot" and the rest "Table/Shade"; if the rest is not
    // found, further roots of that name are tried.
    const std::string_view rootName = pathOrName.substr(0, slash);
    for (const auto& root : scene.Roots())
        if (root->Name() == rootName)
            if (GameObject* found = root->Find(pathOrName.substr(slash + 1)))
                return found;
    return nullptr;
}

Vec2 Harness::CenterOf(const GameObject& object)
{
    return GestureInjector::CenterOf(object);
}

GestureInjector Harness::Fingers()
{
    // The injector runs frames through this callback and holds the harness pointer, so it must not
    // outlive the harness.
    return GestureInjector(_app->Events(), [this] { Step(); });
}

void Harness::Tap(Vec2 point)
{
    Fingers().Tap(point);
}

void Harness::Tap(const GameObject& object)
{
    Fingers().Tap(object);
}

void Harness::Drag(Vec2 from, Vec2 to, int steps)
{
    Fingers().Drag(from, to, steps);
}

void Harness::Drag(const GameObject& from, const GameObject& to, int steps)
{
    Fingers().Drag(from, to, steps);
}

void Harness::TouchesDown(const std::vector<Vec2>& points)
{
    EventSystem& events = _app->Events();
    // The index serves as finger id, and all fingers land before the one frame runs. TouchesUp
    // numbers them the same way, so both calls need the same order of points.
    for (size_t finger = 0; finger < points.size(); ++finger)
        events.InjectPointerDown(static_cast<int>(finger), points[finger]);
    Step();
}

void Harness::TouchesUp(const std::vector<Vec2>& points)
{
    EventSystem& events = _app->Events();
    for (size_t finger = 0; finger < points.size(); ++finger)
        events.InjectPointerUp(static_cast<int>(finger), points[finger]);
    Step();
}

void Harness::PressKey(KeyCode key)
{
    _app->Events().InjectKeyPress(key);
    Step();
}

void Harness::TypeText(std::string_view utf8)
{
    _app->Events().InjectTextInput(utf8);
    Step();
}

bool Harness::Screenshot(const std::filesystem::path& file)
{
    return _app->SaveScreenshot(file);
}

} // namespace TestSupport
