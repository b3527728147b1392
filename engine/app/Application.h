#pragma once

#include "engine/app/AppOptions.h"
#include "engine/app/ShutdownHooks.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/async/Scheduler.h"
#include "engine/core/GameClock.h"
#include "engine/di/Container.h"
#include "engine/render/DrawList.h"
#include "engine/render/IRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

class Canvas;
class DataFolder;
class DataFolderLock;
class EventSystem;
class FontSystem;
class IAudioBackend;
class IFontProvider;
class MusicSource;
class Prefs;
class QuitSignals;
class ScreenFontProvider;
class SdlInput;
class SoundSourcePool;
class Window;
class WorkerPool;

// Owns everything a running game stands on and drives the frame loop:
//   time -> input -> flows -> tweens -> component updates -> end-of-frame destruction -> layout -> draw ->
//   present -> screenshot.
// Objects destroyed during a frame are gone before it is drawn, so nothing shows for one frame after its
// destruction; flows resumed by this frame's input see this frame's time.
//
// Headless runs (and the Null renderer) use virtual time with a fixed 1/60 s step, so a run is the same on
// every machine; windowed runs use real time.
class Application
{
public:
    using BuildGame = std::function<void(Application&)>;

    explicit Application(AppOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Boots, lets buildGame make the scene, runs frames until the player quits (or an interrupt, terminate
    // or hangup signal asks it to) or the frame limit is reached, runs the shutdown hooks and returns the
    // process exit code: non-zero when the run failed.
    int Run(const BuildGame& buildGame);

    // The same in steps, for tools and tests that drive the frames themselves.
    // False (with the reason logged) when the program cannot start, e.g. no renderer at all, or another
    // copy of the program using the same data folder.
    bool Start(const BuildGame& buildGame);
    void RunFrame();
    // Runs the shutdown hooks, disposes the services and clears the scene; once.
    void Shutdown();

    void RequestQuit() { _quitRequested = true; }
    // The game could not do what it was started for (its start-up failed): logged as an error, and the
    // run's exit code is non-zero. The frames go on, so a window keeps showing what it shows.
    void ReportFailure(std::string_view reason);
    bool HasFailed() const { return _failed; }
    bool IsQuitRequested() const { return _quitRequested; }
    bool IsStarted() const { return _started; }
    // Frames run since Start.
    int FrameCount() const { return _frames; }

    // Writes the last drawn frame; false (logged) when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);

    // A root object with a canvas that already knows the screen size, for the game's screens.
    Canvas& CreateCanvas(const std::string& name, int sortingOrder = 0);
    // The output size in pixels; the canvases' screen size.
    PixelSize ScreenSize() const;

    void SetClearColor(Color color) { _clearColor = color; }

    // Shutdown work with a time limit (see ShutdownHooks).
    void AddShutdownHook(ShutdownHooks::Hook hook) { _shutdownHooks.Add(std::move(hook)); }

    const AppOptions& Options() const { return _options; }
    // The language to show: --lang, else the system's.
    const std::string& Language() const { return _language; }
    bool IsHeadless() const { return _headless; }

    GameClock& Clock() { return _clock; }
    Engine::Scheduler& GetScheduler() { return _scheduler; }
    TweenManager& Tweens() { return _tweens; }
    Engine::Scene& GetScene() { return _scene; }
    EventSystem& Events() { return *_events; }
    IRenderer& Renderer() { return *_renderer; }
    FontSystem& Fonts() { return *_fonts; }
    // What labels use: the fonts at the size they cover on screen.
    ScreenFontProvider& LabelFonts() { return *_screenFonts; }
    IAudioBackend& Audio() { return *_audio; }
    MusicSource& Music() { return *_music; }
    SoundSourcePool& Sounds() { return *_sounds; }
    AssetCatalog& Catalog() { return _catalog; }
    TemplateInstantiator& Instantiator() { return *_instantiator; }
    Engine::Container& GetContainer() { return _container; }
    DataFolder& Data() { return *_dataFolder; }
    Prefs& Preferences() { return *_prefs; }
    WorkerPool& Workers();
    const DrawList& LastDrawList() const { return _drawList; }

private:
    bool CreateRenderer();
    void BindServices();
    void PollSdlEvents();
    void ApplyScreenSize();
    void DrawFrame();
    void TakeScreenshotIfDue(bool lastFrame);

    AppOptions _options;
    std::string _language;
    bool _headless = false;
    bool _pollSdl = false;

    GameClock _clock;
    GameClock::Scope _clockScope{_clock};
    Engine::Scheduler _scheduler{_clock};
    Engine::Scheduler::Scope _schedulerScope{_scheduler};
    TweenManager _tweens{_clock};
    TweenManager::Scope _tweenScope{_tweens};

    std::unique_ptr<QuitSignals> _quitSignals;
    std::unique_ptr<DataFolder> _dataFolder;
    // Released after the last write of the shutdown, before the next copy may start.
    std::unique_ptr<DataFolderLock> _dataFolderLock;
    std::unique_ptr<Prefs> _prefs;
    AssetCatalog _catalog;
    std::unique_ptr<FontSystem> _fonts;
    std::unique_ptr<ScreenFontProvider> _screenFonts;
    IFontProvider* _previousFonts = nullptr;
    bool _previousReadsOnDemand = false;
    std::unique_ptr<Window> _window;
    std::unique_ptr<IRenderer> _renderer;
    std::unique_ptr<IAudioBackend> _audio;
    std::unique_ptr<MusicSource> _music;
    std::unique_ptr<SoundSourcePool> _sounds;

    // The container goes after the scene: components may still reach services while they are destroyed.
    Engine::Container _container;
    std::unique_ptr<TemplateInstantiator> _instantiator;
    Engine::Scene _scene;
    std::unique_ptr<EventSystem> _events;
    std::unique_ptr<SdlInput> _input;

    ShutdownHooks _shutdownHooks;
    DrawList _drawList;
    Color _clearColor = Color::Black();
    std::chrono::steady_clock::time_point _lastFrameTime;
    int _frames = 0;
    bool _started = false;
    bool _shutDown = false;
    bool _quitRequested = false;
    bool _screenshotTaken = false;
    bool _screenshotFailed = false;
    bool _failed = false;
};

} // namespace Engine
