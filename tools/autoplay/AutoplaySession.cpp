#include "AutoplaySession.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/GameClock.h"
#include "engine/input/EventSystem.h"
#include "engine/input/GestureInjector.h"
#include "engine/scene/GameObject.h"
#include "engine/services/FakeClipboard.h"
#include "engine/services/FakeUrlOpener.h"
#include "game/composition/GameBootstrap.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace Autoplay
{

namespace
{
constexpr size_t SlowFramesKept = 5;
// The bot plays with one finger, as on a phone: a lifted finger leaves nothing behind, where the mouse
// pointer would stay on the screen and be hit-tested for hovering every frame.
constexpr int BotFinger = 0;
} // namespace

using namespace Engine;

AutoplaySession::AutoplaySession(Settings settings)
{
    AppOptions options;
    options.Name = "Cindervault";
    options.Headless = true;
    options.Seed = settings.Seed;
    options.Language = settings.Language;
    options.Renderer = settings.Draws ? RendererKind::Automatic : RendererKind::Null;
    options.BuildsDrawList = settings.Draws || settings.BuildsDrawList;
    options.AssetsDir = settings.AssetsDir;
    options.DataDir = settings.DataDir;
    _app = std::make_unique<Application>(std::move(options));
    // Nothing leaves the machine: no connectivity probe, and the browser and clipboard only record.
    Cindervault::GameBootstrap::Settings game;
    game.ProbeAddress = "";
    game.UrlOpener = std::make_shared<FakeUrlOpener>();
    game.Clipboard = std::make_shared<FakeClipboard>();
    _started = _app->Start(Cindervault::GameBootstrap::Builder(game));
    // The game's ordinary frame, on virtual time: a run is the same whatever the machine's speed.
    _app->Clock().SetVirtual(true, GameClock::DefaultStep);
}

AutoplaySession::~AutoplaySession()
{
    _app->Shutdown();
}

void AutoplaySession::Step(int frames)
{
    for (int i = 0; i < frames && _started; ++i)
    {
        // A frame waits for the worker pool: a picture decoded or a file read then takes no game time,
        // however busy the machine, and a seed plays the same game everywhere.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (WorkerPool::Shared().Pending() > 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const auto start = std::chrono::steady_clock::now();
        _app->RunFrame();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        _framesWallSeconds += ms / 1000.0;
        _gameSeconds += _app->Clock().Step();
        ++_frames;
        if (_slowest.size() < SlowFramesKept || ms > _slowest.back().Milliseconds)
        {
            _slowest.push_back({ms, _gameSeconds});
            std::sort(_slowest.begin(), _slowest.end(),
                      [](const SlowFrame& a, const SlowFrame& b) { return a.Milliseconds > b.Milliseconds; });
            if (_slowest.size() > SlowFramesKept)
                _slowest.pop_back();
        }
    }
}

void AutoplaySession::AdvanceSeconds(double seconds)
{
    Step(static_cast<int>(std::ceil(seconds / _app->Clock().Step() - 1e-9)));
}

Vec2 AutoplaySession::CenterOf(const GameObject& object)
{
    return GestureInjector::CenterOf(object);
}

GestureInjector AutoplaySession::Fingers()
{
    return GestureInjector(_app->Events(), [this] { Step(); });
}

void AutoplaySession::Tap(Vec2 point)
{
    Fingers().Tap(point, BotFinger);
}

void AutoplaySession::Tap(const GameObject& object)
{
    Tap(CenterOf(object));
}

void AutoplaySession::Drag(Vec2 from, Vec2 to, int steps)
{
    Fingers().Drag(from, to, steps, BotFinger);
}

bool AutoplaySession::Screenshot(const std::filesystem::path& file)
{
    return _app->SaveScreenshot(file);
}

} // namespace Autoplay
