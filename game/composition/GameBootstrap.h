#pragma once

#include "engine/app/Application.h"
#include "engine/async/Task.h"
#include "game/composition/adapters/TutorialStartUpAdapter.h"
#include "game/dungeon/GameManager.h"
#include "game/dungeon/IStartUpServices.h"
#include "game/dungeon/LoadingScreenController.h"
#include "game/dungeon/RoomScreenTemplate.h"
#include "game/ui/UiRoot.h"
#include "game/ui/UiSceneSettings.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class Image;
class ServiceSettings;
class IUrlOpener;
class IClipboard;
} // namespace Engine

namespace Cindervault::Composition
{
struct RoomCardsSceneSettings;
}

namespace Cindervault::UI
{
class UIWindow;
}

namespace Cindervault::Dungeon
{
class MiniMapController;
}

namespace Cindervault
{

// Assembles the game scene into the application: the platform's stand-ins for the outside services, the
// installers' bindings, the interface root with its window templates, the scene's injection and the
// services' initialisation in binding order; then it starts the game's start-up (GameManager) over the
// game's services behind the loading screen.
class GameBootstrap final : private Dungeon::IStartUpServices
{
public:
    struct Settings
    {
        // The page the connectivity probe asks; none takes the shipped service settings' address. Tests
        // give an empty one: nothing leaves the machine.
        std::optional<std::string> ProbeAddress;
        // The device's browser hand-off and clipboard; none takes the desktop's own. Tests give recording
        // fakes, so that no test opens a browser or touches the clipboard.
        std::shared_ptr<Engine::IUrlOpener> UrlOpener;
        std::shared_ptr<Engine::IClipboard> Clipboard;
        // The developer's cheat menu (four fingers, or F12 on the desktop); the players' build has none.
        bool Cheats = false;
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

    bool IsStartUpComplete() const { return _gameManager && _gameManager->IsStartUpComplete(); }
    bool HasStartUpFailed() const { return _gameManager && _gameManager->HasStartUpFailed(); }
    const UI::UiRoot& Ui() const { return _ui; }
    Dungeon::LoadingScreenController* LoadingScreen() const { return _loadingScreen; }
    // The room screen's parts: the rooms, the table, the mini-map's place and the Drop zone.
    const Dungeon::RoomScreenTemplate::Screen& RoomScreen() const { return _roomScreen; }
    // The room screen's mini-map, in the place the screen leaves for it.
    Dungeon::MiniMapController* MiniMap() const { return _miniMap; }
    Dungeon::RoomsManager* Rooms() const { return _rooms; }

private:
    void Assemble();
    void BindPlatformServices(const Engine::ServiceSettings& services);
    void AddSaveOnQuit();
    void StartUp();
    Engine::Task<void> RunStartUp();
    Engine::Task<void> ShowProgressNotKeptNotice();
    void ListenForFailedSaves();
    void ApplyLanguage();

    // The game's services as the start-up drives them.
    Engine::Task<void> LoadStorages() override;
    bool IsFirstOpen() const override;
    Engine::Task<void> InitializePlayerProfile(bool isFirstOpen) override;
    std::string PlayerLanguageId() const override;
    Engine::Task<void> InitializePlayerCards(bool isFirstOpen) override;
    bool IsRemoteConfigInitialized() const override;
    bool IsAppUpdateAvailable() const override;
    Engine::Task<void> ProcessGameUpdates() override;
    void InitializePlayerAttributes() override;
    void InitializePlayerPerks() override;
    void InitializeCombo() override;
    void InitializeCritMiss() override;
    void InitializeDialogueGlobalParameters() override;
    Engine::Task<void> InitializeUi() override;
    void InitializeAudio() override;
    void InitializeQuests() override;
    // Once per start, where what the player does would vanish when the game closes.
    Engine::Task<void> CheckProgressCanBeKept() override;
    void FireLevelLoaded() override;
    void PlayBackgroundMusic() override;
    void SavePlayer() override;
    void SavePlayerCards() override;

    void BuildRoomScreen(const Composition::RoomCardsSceneSettings& roomCards);
    void BuildLoadingScreen(const UI::UiSceneSettings& uiSettings);
    UI::UIWindow* CreateNoticeWindow(const UI::UiSceneSettings& uiSettings, GlobalEnums::WindowType type,
                                     Engine::GameObject& parent);

    Engine::Application& _app;
    Settings _settings;
    UI::UiRoot _ui;
    Composition::TutorialStartUpAdapter _tutorialManager{_app.GetContainer(), _ui};
    Dungeon::RoomScreenTemplate::Screen _roomScreen;
    Dungeon::MiniMapController* _miniMap = nullptr;
    Dungeon::RoomsManager* _rooms = nullptr;
    Dungeon::LoadingScreenController* _loadingScreen = nullptr;
    std::unique_ptr<Dungeon::GameManager> _gameManager;
    bool _isPlayerReady = false;
    bool _isProgressNoticeShown = false;
};

} // namespace Cindervault
