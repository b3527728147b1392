/*
 * Runs the start-up as one coroutine whose stages are awaited in turn, so a stage begins only when
 * the one before it has finished. A standard exception from any stage skips the rest and is kept
 * as text with the stage's name; otherwise the completion flag is set at the end. All the work
 * goes through the interfaces in the references, which must stay alive while the flow runs.
 * Quitting is handled apart from this flow and just saves.
 */
#include "game/dungeon/GameManager.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/async/WhenAny.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/dungeon/ILoadingScreen.h"
#include "game/dungeon/IMapManager.h"
#include "game/dungeon/IRoomsManager.h"
#include "game/dungeon/IStartUpServices.h"
#include "game/dungeon/ITutorialManager.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/PrefsNames.h"

#include <exception>

namespace Cindervault::Dungeon
{

GameManager::GameManager(References references) : _refs(std::move(references)) {}

void GameManager::Start()
{
    // The detached coroutine keeps using this object's members after Start returns, so the manager
    // must outlive it. The outcome is read from the two flags and the failure text.
    Engine::Forget(RunStartUp());
}

Engine::Task<void> GameManager::RunStartUp()
{
    // Moved on before each stage, so the handler can name the one that threw: an exception from
    // ProcessGameUpdates with the text "bad table" is kept as "the data migrations: bad table".
    const char* step = "the camera and the number culture";
    try
    {
        Utils::CameraHelper::Initialize(_refs.MainCamera);
        Utils::BalanceConverterExtensions::SetGlobalCultureInfo();
        _refs.LoadingScreen.ShowLoadingScreen(false);
        step = "the player";
        co_await InitializePlayer();
        step = "the update check";
        co_await CheckGameUpdateAvailable();
        step = "the data migrations";
        co_await CheckGameVersionUpdate();
        step = "the managers";
        co_await StartLevelLoadingFlow();
        step = "the loading";
        co_await FinishLoading();
    }
    catch (const std::exception& e)
    {
        _failure = std::string(step) + ": " + e.what();
    }
    // The text built in the handler always holds the step name and a colon, so it is non-empty
    // after a failure even if the exception had no message.
    if (!_failure.empty())
    {
        _hasStartUpFailed = true;
        Engine::Log::Error("The start-up ended at {}", _failure);
        co_return;
    }
    _isStartUpComplete = true;
    Engine::Log::Info("The game has started");
}

void GameManager::OnApplicationQuit()
{
    _refs.Services.SavePlayer();
    _refs.Services.SavePlayerCards();
}

Engine::Task<void> GameManager::InitializePlayer()
{
    co_await _refs.Services.LoadStorages();
    // Read once, before the profile is set up, so that the profile and the cards are given the
    // same answer.
    const bool isFirstOpen = _refs.Services.IsFirstOpen();
    co_await _refs.Services.InitializePlayerProfile(isFirstOpen);
    // The language id comes from the player's data, so the loading text has to wait for the
    // profile.
    _refs.LoadingScreen.SetupLoadingText(_refs.Services.PlayerLanguageId());
    co_await _refs.Services.InitializePlayerCards(isFirstOpen);
}

Engine::Task<void> GameManager::CheckGameUpdateAvailable()
{
    IStartUpServices& services = _refs.Services;
    // A remote configuration that never answers costs the wait and no more.
    co_await Engine::WhenAny(Engine::WaitUntil([&services] { return services.IsRemoteConfigInitialized(); }),
                             Engine::Delay(RemoteConfigWaitSeconds));
    // Reached by whichever wait ends first: a configuration ready after 2 seconds lets the flow go
    // on at 2, a silent one at 5. The question is asked in both cases, and the popup, if shown,
    // holds up the start until its task ends.
    if (services.IsAppUpdateAvailable())
        co_await _refs.LoadingScreen.ShowUpdateAvailablePopup();
}

Engine::Task<void> GameManager::CheckGameVersionUpdate()
{
    co_await _refs.Services.ProcessGameUpdates();
}

Engine::Task<void> GameManager::StartLevelLoadingFlow()
{
    IStartUpServices& services = _refs.Services;
    services.InitializePlayerAttributes();
    services.InitializePlayerPerks();
    services.InitializeCombo();
    services.InitializeCritMiss();
    services.InitializeDialogueGlobalParameters();
    // The interface and then the tutorials are awaited to the end before audio, map, rooms and
    // quests are set up.
    co_await services.InitializeUi();
    co_await _refs.TutorialManager.Initialize();
    services.InitializeAudio();
    _refs.MapManager.Initialize();
    _refs.RoomsManager.Initialize();
    services.InitializeQuests();
    // Written at every start that gets this far, so a value left by an earlier session does not
    // carry over.
    _refs.Preferences.SetInt(Utils::PrefsNames::ShopAdChestWatched, 0);
}

Engine::Task<void> GameManager::FinishLoading()
{
    co_await _refs.Services.CheckProgressCanBeKept();
    co_await _refs.LoadingScreen.TryShowWelcomeBackWindow();
    co_await _refs.LoadingScreen.TryShowPrivacyWindow();
    co_await _refs.LoadingScreen.TryStartLoadingQuotes();
    co_await _refs.LoadingScreen.ShowLevelName();
    _refs.Services.FireLevelLoaded();
    _refs.Services.PlayBackgroundMusic();
    // Room id 0 is used when none has been stored. The room is awaited before the loading screen
    // is hidden, so the screen covers the load; the rooms manager was initialized in the previous
    // stage.
    co_await _refs.RoomsManager.LoadStoredRoom(_refs.Preferences.GetInt(Utils::PrefsNames::CurrentRoomId, 0));
    co_await _refs.LoadingScreen.HideLoadingScreen(true);
}

} // namespace Cindervault::Dungeon
