#pragma once

#include "engine/app/Application.h"
#include "engine/input/GestureInjector.h"
#include "engine/input/KeyCode.h"
#include "support/TestSupport.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace TestSupport
{

// Boots the application headless, the way the program starts, with the shipped assets, a fresh persistent
// folder and virtual time, and plays it the way a player would: frames, taps, drags, waits.
class Harness
{
public:
    struct Settings
    {
        std::uint64_t Seed = 1;
        std::string Language = "en";
        int Width = Engine::AppOptions::DefaultWidth;
        int Height = Engine::AppOptions::DefaultHeight;
        // Null skips drawing, for flows that never look at pixels.
        Engine::RendererKind Renderer = Engine::RendererKind::Automatic;
        std::filesystem::path AssetsDir = SourceDir() / "assets";
        // Empty: a fresh folder for this run. A test that plays a second session over the first one's saves
        // passes the first run's DataDir().
        std::filesystem::path DataDir = {};
    };

    // What is started: the game's build and, for a data folder that holds nothing yet, a first session over
    // it that leaves a returning player's saves there before the game starts over them (none: a new player).
    struct GameBuild
    {
        Engine::Application::BuildGame Build;
        std::function<void(const Settings&)> PrepareEmptyFolder;
    };

    explicit Harness(Engine::Application::BuildGame build);
    Harness(Engine::Application::BuildGame build, Settings settings);
    explicit Harness(GameBuild game);
    Harness(GameBuild game, Settings settings);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // False when the application could not start (the log says why).
    bool Started() const { return _started; }
    Engine::Application& App() { return *_app; }
    const std::filesystem::path& DataDir() const { return _dataDirPath; }

    void Step(int frames = 1);
    // At least `seconds` of game time, in whole frames.
    void AdvanceSeconds(double seconds);
    // Runs frames until the condition holds (checked before each frame) or maxSeconds of game time pass.
    bool WaitUntil(const std::function<bool()>& condition, double maxSeconds);
    // As WaitUntil, bounded by the wall clock and pausing a moment between frames: for flows that wait on
    // the worker pool (save files), whose jobs take real time however fast the frames run.
    bool WaitUntilReal(const std::function<bool()>& condition, std::chrono::milliseconds limit);

    // "Root/Child/Grandchild" from a root object, or a bare name anywhere in the scene; null when absent.
    Engine::GameObject* Find(std::string_view pathOrName) const;
    // The centre of the object's rectangle on screen.
    static Engine::Vec2 CenterOf(const Engine::GameObject& object);

    // Each input is handed to the frame loop and followed by a frame, as a real finger would be.
    void Tap(Engine::Vec2 point);
    void Tap(const Engine::GameObject& object);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int steps = 8);
    void Drag(const Engine::GameObject& from, const Engine::GameObject& to, int steps = 8);
    // Fingers 0..n-1 touching down at the points in one frame, and lifted together.
    void TouchesDown(const std::vector<Engine::Vec2>& points);
    void TouchesUp(const std::vector<Engine::Vec2>& points);
    // A key of the keyboard pressed and released (desktop shortcuts).
    void PressKey(Engine::KeyCode key);

    // Typed text (as SDL text input) into the focused input field, one frame.
    void TypeText(std::string_view utf8);
    bool Screenshot(const std::filesystem::path& file);

private:
    // Gestures fed to this game, a whole frame after each input.
    Engine::GestureInjector Fingers();

    TempDir _dataDir;
    std::filesystem::path _dataDirPath;
    std::unique_ptr<Engine::Application> _app;
    bool _started = false;
};

} // namespace TestSupport
