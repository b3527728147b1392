/*
 * Boots the engine's services in dependency order, runs the frame loop over them and takes them
 * down again. Start builds everything and hands the application to the game's build function; Run
 * then repeats RunFrame until the quit flag is set, and Shutdown ends the run. Window closing,
 * signals, the frame limit and outside callers all go through that one flag, which is looked at
 * between frames, so the frame that sets it is still drawn. Without a window the clock is virtual,
 * and the choice is final only once the renderer has been created.
 */
#include "engine/app/Application.h"

#include "engine/app/QuitSignals.h"
#include "engine/app/ScreenFontProvider.h"
#include "engine/app/SdlInput.h"
#include "engine/assets/TextResources.h"
#include "engine/async/WorkerPool.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundSourcePool.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/SystemLanguage.h"
#include "engine/input/EventSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlVideo.h"
#include "engine/render/TextureRegistry.h"
#include "engine/render/Window.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Prefs.h"
#include "engine/text/FontSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <thread>

namespace Engine
{

namespace
{
// The shortest time a windowed frame may take, about 16.7 ms.
constexpr double WindowedFrameSeconds = 1.0 / 60.0;

Vec2 ToVec(PixelSize size)
{
    return {static_cast<float>(size.Width), static_cast<float>(size.Height)};
}
} // namespace

Application::Application(AppOptions options) : _options(std::move(options))
{
    // The null renderer counts as headless even when the option is off. CreateRenderer may still
    // turn this on later, when no window can be had.
    _headless = _options.Headless || _options.Renderer == RendererKind::Null;
    _language = _options.Language.empty() ? SystemLanguage::Code() : _options.Language;
}

// Shutdown does nothing if it has already run. The process-wide settings are put back here, in the
// body, while the members they are compared with still exist.
Application::~Application()
{
    Shutdown();
    if (_started && Text::DefaultFontProvider() == _screenFonts.get())
        Text::SetDefaultFontProvider(_previousFonts);
    // A renderer exists only if CreateRenderer succeeded, and the previous setting is saved right
    // after that, so this never restores a value that was not read.
    if (_renderer)
        TextureRegistry::Main().SetReadsOnDemand(_previousReadsOnDemand);
}

WorkerPool& Application::Workers()
{
    // Flows hand work to the shared pool (RunOnWorker), so the application uses that one too.
    return WorkerPool::Shared();
}

// A second call after a successful start returns true without calling buildGame again. The steps
// depend on each other: the lock comes before the prefs, the catalog before the fonts, the
// renderer before anything that asks whether the run is headless, and all services before
// BindServices.
bool Application::Start(const BuildGame& buildGame)
{
    if (_started)
        return true;
    NumberText::ForceClassicLocale();
    if (_options.Seed)
        Random::Seed(*_options.Seed);
    _clock.SetVirtual(_headless);

    // Ours handle the same signals with the hangup added, headless runs without SDL included.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _quitSignals = std::make_unique<QuitSignals>();
    // With the null renderer the && stops before SDL is initialised, and PollSdlEvents then has
    // nothing to do.
    _pollSdl = _options.Renderer != RendererKind::Null && SdlVideo::Init(_options.Headless);

    _dataFolder = std::make_unique<DataFolder>(
        _options.DataDir.empty() ? DataFolder::DefaultRoot(_options.Organisation, _options.Name)
                                 : _options.DataDir);
    // Taken before the prefs are opened, so a second copy stops before it touches them. Only
    // HeldElsewhere ends the start; any other status lets it go on.
    _dataFolderLock = std::make_unique<DataFolderLock>(*_dataFolder);
    if (_dataFolderLock->GetStatus() == DataFolderLock::Status::HeldElsewhere)
    {
        // Zero or less means the holder is not known, and the message then leaves the process out.
        const long holder = _dataFolderLock->HolderProcessId();
        Log::Error("Another copy of {}{} is already running on the data folder {}; close it first, or give "
                   "this one another folder with --data-dir",
                   _options.Name, holder > 0 ? fmt::format(" (process {})", holder) : std::string(),
                   _dataFolder->Root().string());
        _dataFolderLock.reset();
        return false;
    }
    _prefs = std::make_unique<Prefs>(*_dataFolder);

    if (_catalog.LoadFolder(_options.AssetsDir) == 0)
        Log::Warning("No asset catalog found under {}; pictures, sounds and fonts fall back to defaults",
                     _options.AssetsDir.string());
    TextResources::SetRoot(_options.AssetsDir);

    _fonts = std::make_unique<FontSystem>(FontFaceFiles::FromCatalog(_catalog.FontPaths()));
    _screenFonts = std::make_unique<ScreenFontProvider>(*_fonts);
    // Remembered before it is replaced, so the destructor can hand it back.
    _previousFonts = Text::DefaultFontProvider();
    Text::SetDefaultFontProvider(_screenFonts.get());

    if (!CreateRenderer())
        return false;
    // Asks the clock rather than the options, because CreateRenderer may just have fallen back to
    // offscreen drawing and virtual time.
    _catalog.SetDecodeInPlace(_clock.IsVirtual());
    // The null renderer never reads a pixel: pictures need only their sizes, from the files' headers,
    // until something asks for their pixels.
    _previousReadsOnDemand = TextureRegistry::Main().ReadsOnDemand();
    TextureRegistry::Main().SetReadsOnDemand(_options.Renderer == RendererKind::Null);

    _audio = MixerAudioBackend::CreateOrNull(_headless);
    _music = std::make_unique<MusicSource>(*_audio);
    _sounds = std::make_unique<SoundSourcePool>(*_audio);

    _events = std::make_unique<EventSystem>(_scene);
    _input = std::make_unique<SdlInput>(*_events);
    _instantiator = std::make_unique<TemplateInstantiator>(_catalog, _container);
    BindServices();

    ApplyScreenSize(); // labels laid out while the game is built already see the screen's scale
    // Set before the game is built, so that after a build that throws, Shutdown still runs the
    // hooks, disposes the services and clears the scene.
    _started = true;
    if (buildGame)
    {
        try
        {
            buildGame(*this);
        }
        catch (const std::exception& e)
        {
            Log::Error("The game could not be built: {}", e.what());
            return false;
        }
    }
    // Comes after buildGame, which can reach the container and add the game's own services to it.
    _container.InitializeAll();
    // Again, because the build may have made canvases, and the label scale now follows the first
    // of them instead of the default resolution.
    ApplyScreenSize();
    // Building may take a while; that time is not the first frame's.
    _lastFrameTime = std::chrono::steady_clock::now();
    return true;
}

// Tries the null renderer if asked for, then a window, then an offscreen surface. Only the last
// one failing makes the start fail.
bool Application::CreateRenderer()
{
    const PixelSize size{_options.WindowWidth, _options.WindowHeight};
    if (_options.Renderer == RendererKind::Null)
    {
        _renderer = std::make_unique<NullRenderer>(size);
        return true;
    }
    if (!_options.Headless && SdlVideo::HasDisplay() && !SdlVideo::IsHeadless())
    {
        _window = Window::Create(size.Width, size.Height, _options.Name, false);
        if (_window)
            _renderer = SdlRenderer::CreateForWindow(_window->Handle());
        if (_renderer)
            return true;
        Log::Warning("No window could be opened; drawing offscreen instead");
        // The window may have opened while its renderer failed. Dropping it matters, since a
        // non-null window turns on frame pacing and is asked for its size.
        _window.reset();
    }
    else if (!_options.Headless)
        Log::Info("No display; running headless");
    // Reached by headless runs and by failed windows alike; from here on both count as headless
    // with virtual time, whatever the options said.
    _headless = true;
    _clock.SetVirtual(true);
    _renderer = SdlRenderer::CreateOffscreen(size);
    if (!_renderer)
    {
        Log::Error("No renderer could be created; cannot start");
        return false;
    }
    return true;
}

// Dereferences the service pointers, so each of them must have been created before this is called.
void Application::BindServices()
{
    _container.BindInstance(_clock);
    _container.BindInstance(_scheduler);
    _container.BindInstance(_tweens);
    _container.BindInstance(_scene);
    _container.BindInstance(*_events);
    _container.BindInstance(_catalog);
    _container.BindInstance(*_instantiator);
    _container.BindInstance(*_dataFolder);
    _container.BindInstance(*_prefs);
    _container.BindInstance(*_audio);
    _container.BindInstance(*_music);
    _container.BindInstance(*_sounds);
    _container.BindInstance(*_fonts);
    // The type is spelled out so the provider is registered under the interface; left to deduction
    // it would be ScreenFontProvider.
    _container.BindInstance<IFontProvider>(*_screenFonts);
}

// If the build already asks to quit, no frame runs at all. The exit code is 1 for a failed start,
// a failed screenshot or a reported failure, otherwise 0.
int Application::Run(const BuildGame& buildGame)
{
    if (!Start(buildGame))
    {
        Shutdown();
        return 1;
    }
    while (!_quitRequested)
        RunFrame();
    Shutdown();
    return _screenshotFailed || _failed ? 1 : 0;
}

void Application::ReportFailure(std::string_view reason)
{
    _failed = true;
    Log::Error("{}", reason);
}

void Application::RunFrame()
{
    if (!_started || _shutDown)
        return;
    const auto frameStart = std::chrono::steady_clock::now();
    _clock.Advance(std::chrono::duration<double>(frameStart - _lastFrameTime).count());
    _lastFrameTime = frameStart;

    PollSdlEvents();
    // The signal number stays set after it arrives, so the quit flag also keeps the message from
    // being logged on later frames.
    if (const int signal = _quitSignals->Received(); signal != 0 && !_quitRequested)
    {
        Log::Info("Signal {} received; saving and quitting", signal);
        _quitRequested = true;
    }
    // A resize among the events just polled reaches the canvases before the event system works on
    // them.
    ApplyScreenSize();
    _events->Update();
    _scheduler.Tick();
    _tweens.Update(_clock);
    _scene.Update(static_cast<float>(_clock.DeltaTime()));
    _scene.ProcessDestroyed();
    // The silent backend is moved on by hand, with unscaled time, so a changed game speed does not
    // affect it.
    if (auto* silent = dynamic_cast<NullAudioBackend*>(_audio.get()))
        silent->Advance(_clock.UnscaledDeltaTime());

    // Counted before drawing, so the first frame is number 1 for the limit and the screenshot.
    // With a limit of 3, the third frame sets the quit flag and is still drawn. A limit of 0 given
    // to Run still runs one frame.
    ++_frames;
    if (_options.Frames && _frames >= *_options.Frames)
        _quitRequested = true;

    DrawFrame();
    // Must come before Present, after which SDL no longer guarantees the contents of the back
    // buffer. The quit flag tells it that this is the last frame, whatever the cause.
    TakeScreenshotIfDue(_quitRequested);
    _renderer->Present();

    if (_window)
    {
        // Vsync paces most windows; this keeps a software-drawn one from spinning a core.
        const double spent =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
        // A frame that took 6 ms leaves about 10.67, cut down to a delay of 10 ms.
        if (spent < WindowedFrameSeconds)
            SDL_Delay(static_cast<Uint32>((WindowedFrameSeconds - spent) * 1000.0));
    }
}

void Application::PollSdlEvents()
{
    if (!_pollSdl)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        if (_input->Handle(event) == SdlInput::Action::Quit)
            _quitRequested = true;
}

// Called several times a frame, so it does little when nothing has changed. Window size and output
// size are kept apart because they differ on high-density displays; without a window both are the
// output size.
void Application::ApplyScreenSize()
{
    const Vec2 pixels = ToVec(_renderer->OutputSize());
    Vec2 windowSize = pixels;
    if (_window)
        windowSize = ToVec(_window->Size());
    _input->SetSizes(windowSize, pixels);
    const std::vector<Canvas*> canvases = Canvas::RootCanvases(_scene);
    for (Canvas* canvas : canvases)
        if (canvas->ScreenSize() != pixels)
            canvas->SetScreenSize(pixels);
    const Vec2 reference = Canvas::DefaultReferenceResolution;
    // With no canvas yet the smaller ratio wins: 0.5 across and 0.6 down give 0.5. Once there are
    // canvases, the first one sets the scale for all labels.
    const float scale = canvases.empty() ? std::min(pixels.X / reference.X, pixels.Y / reference.Y)
                                         : canvases.front()->ScaleFactor();
    // An exact comparison works because the same sizes give the same result, and it spares the
    // labels a fresh layout on each call.
    if (scale == _screenFonts->Scale())
        return;
    _screenFonts->SetScale(scale);
    // Labels keep their layout until something about them changes; their glyphs were made for the old
    // scale and would now be stretched. Setting the size they have marks them for a fresh layout.
    for (const auto& root : _scene.Roots())
        for (Text* label : root->GetComponentsInChildren<Text>(true))
            label->SetFontSize(label->FontSize());
}

void Application::DrawFrame()
{
    ApplyScreenSize(); // canvases made during this frame
    _drawList.Clear();
    const std::vector<Canvas*> canvases = Canvas::RootCanvases(_scene);
    for (Canvas* canvas : canvases)
        canvas->UpdateLayout();
    // When this is off the list stays empty, and the renderer still gets it, along with the clear
    // colour.
    if (_options.BuildsDrawList)
        for (Canvas* canvas : canvases)
            canvas->BuildDrawList(_drawList);
    TextureRegistry::Main().NoteDrawn(_drawList); // what is on screen stays; the picture budget holds
    _renderer->Render(_drawList, _clearColor);
}

// Takes at most one picture. With screenshot frame 10 and a run that ends at frame 5, it is taken
// at frame 5 with a warning; with no frame given, the last frame is used and nothing is warned
// about.
void Application::TakeScreenshotIfDue(bool lastFrame)
{
    if (_options.ScreenshotFile.empty() || _screenshotTaken)
        return;
    const bool atFrame = _options.ScreenshotFrame && _frames == *_options.ScreenshotFrame;
    if (!atFrame && !lastFrame)
        return;
    if (!atFrame && _options.ScreenshotFrame)
        Log::Warning("The run ended at frame {}, before screenshot frame {}; taking it now", _frames,
                     *_options.ScreenshotFrame);
    // Set before writing, so a failed write is not tried again on the next frame; it makes Run
    // return 1 instead.
    _screenshotTaken = true;
    if (SaveScreenshot(_options.ScreenshotFile))
        Log::Info("Screenshot of frame {} written to {}", _frames, _options.ScreenshotFile.string());
    else
        _screenshotFailed = true;
}

bool Application::SaveScreenshot(const std::filesystem::path& file)
{
    if (!_renderer)
        return false;
    if (_renderer->SavePng(file))
        return true;
    Log::Error("Could not write the screenshot {}", file.string());
    return false;
}

Canvas& Application::CreateCanvas(const std::string& name, int sortingOrder)
{
    GameObject& root = _scene.CreateObject(name);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    // Before the renderer exists the canvas is left without a size, and ApplyScreenSize gives it
    // one later.
    if (_renderer)
        canvas.SetScreenSize(ToVec(_renderer->OutputSize()));
    return canvas;
}

PixelSize Application::ScreenSize() const
{
    // Until there is a renderer, the requested window size is the best answer.
    return _renderer ? _renderer->OutputSize() : PixelSize{_options.WindowWidth, _options.WindowHeight};
}

void Application::Shutdown()
{
    if (_shutDown)
        return;
    // Set before the hooks run, so a hook that calls Shutdown again returns at once.
    _shutDown = true;
    _quitRequested = true;
    if (!_started)
        return;
    // Hooks finish work such as save writes whose last steps run on this thread, so the scheduler keeps
    // ticking while they wait.
    _shutdownHooks.RunAll(
        [this]
        {
            // Only the scheduler runs while waiting: no input, tweens or drawing. The waiting time
            // is read from the steady clock, because the game clock advances only in RunFrame and
            // would stand still here.
            _scheduler.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        [] { return std::chrono::steady_clock::now(); });
    _container.DisposeAll();
    _scene.Clear();
    // Last, so no other copy can take the folder while the hooks are still writing to it.
    _dataFolderLock.reset();
}

} // namespace Engine
