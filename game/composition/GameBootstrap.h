#pragma once

#include "engine/app/Application.h"
#include "engine/async/Task.h"
#include "game/composition/TitleScreen.h"
#include "game/ui/UiRoot.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class ServiceSettings;
}

namespace Cindervault
{

// Assembles the game scene into the application: the platform's stand-ins for the outside services, the
// installers' bindings, the interface root with its window templates, the scene's injection and the
// services' initialisation in binding order; then it starts the start-up flow, which loads the tables,
// restores the player, sets the language, initialises the managers and starts the music, while the title
// shows on the table.
class GameBootstrap
{
public:
    struct Settings
    {
        // The page the connectivity probe asks; none takes the shipped service settings' address. Tests
        // give an empty one: nothing leaves the machine.
        std::optional<std::string> ProbeAddress;
    };

    // What the program runs.
    // Decoded pictures held before the ones not on screen are let go (they are read again when shown).
    static constexpr std::size_t PictureMemoryBudget = std::size_t{48} << 20;

    static void Build(Engine::Application& app);
    static Engine::Application::BuildGame Builder(Settings settings);

    // The game's language code for a language asked for on the command line ("de", "uk-UA", "ja_JP");
    // none when nothing was asked for, so the stored one stands.
    static std::optional<std::string> RequestedLanguageCode(std::string_view requested);

    GameBootstrap(Engine::Application& app, Settings settings);
    GameBootstrap(const GameBootstrap&) = delete;
    GameBootstrap& operator=(const GameBootstrap&) = delete;

    bool IsStartUpComplete() const { return _isStartUpComplete; }
    bool HasStartUpFailed() const { return _hasStartUpFailed; }
    const UI::UiRoot& Ui() const { return _ui; }
    const TitleScreen::View& Title() const { return _title; }

private:
    void Assemble();
    void BindPlatformServices(const Engine::ServiceSettings& services);
    void AddSaveOnQuit();
    Engine::Task<void> StartUp();
    Engine::Task<void> InitializePlayer();
    Engine::Task<void> StartLevelLoadingFlow();
    Engine::Task<void> ShowRoomBackground();
    // Once per start, where what the player does would vanish when the game closes.
    Engine::Task<void> TellIfProgressCannotBeKept();
    Engine::Task<void> ShowProgressNotKeptNotice();
    void ListenForFailedSaves();
    void ApplyLanguage();

    Engine::Application& _app;
    Settings _settings;
    UI::UiRoot _ui;
    TitleScreen::View _title;
    bool _isPlayerReady = false;
    bool _isStartUpComplete = false;
    bool _hasStartUpFailed = false;
    bool _isProgressNoticeShown = false;
};

} // namespace Cindervault
