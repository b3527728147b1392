#pragma once

#include "engine/app/Application.h"
#include "engine/core/Geometry.h"
#include "engine/input/GestureInjector.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace Autoplay
{

// The real game booted the way the program starts it, headless and on virtual time, with a player's only
// ways in: taps and drags at screen points, handed to the frame loop one frame at a time.
class AutoplaySession
{
public:
    struct Settings
    {
        std::uint64_t Seed = 1;
        std::string Language = "en";
        std::filesystem::path AssetsDir;
        std::filesystem::path DataDir;
        // Pixels only when pictures are asked for: drawing is most of a headless frame's cost.
        bool Draws = false;
        // The frame's list of what to draw, built even with no pixels made of it (what a frame costs with
        // it).
        bool BuildsDrawList = false;
    };

    explicit AutoplaySession(Settings settings);
    ~AutoplaySession();
    AutoplaySession(const AutoplaySession&) = delete;
    AutoplaySession& operator=(const AutoplaySession&) = delete;

    bool Started() const { return _started; }
    Engine::Application& App() { return *_app; }
    double GameSeconds() const { return _gameSeconds; }
    int Frames() const { return _frames; }
    // The slowest frames so far, slowest first: wall milliseconds at a game time.
    struct SlowFrame
    {
        double Milliseconds = 0;
        double GameSeconds = 0;
    };
    const std::vector<SlowFrame>& SlowestFrames() const { return _slowest; }
    double FramesWallSeconds() const { return _framesWallSeconds; }

    void Step(int frames = 1);
    void AdvanceSeconds(double seconds);

    void Tap(Engine::Vec2 point);
    void Tap(const Engine::GameObject& object);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int steps = 8);
    bool Screenshot(const std::filesystem::path& file);

    static Engine::Vec2 CenterOf(const Engine::GameObject& object);

private:
    Engine::GestureInjector Fingers();

    std::unique_ptr<Engine::Application> _app;
    bool _started = false;
    double _gameSeconds = 0;
    int _frames = 0;
    double _framesWallSeconds = 0;
    std::vector<SlowFrame> _slowest;
};

} // namespace Autoplay
