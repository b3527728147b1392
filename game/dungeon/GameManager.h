#pragma once

#include "engine/async/Task.h"
#include "game/foundation/CameraHelper.h"

#include <string>

namespace Engine
{
class Prefs;
}

namespace Cindervault::Dungeon
{

class ILoadingScreen;
class IMapManager;
class IRoomsManager;
class IStartUpServices;
class ITutorialManager;

// Brings the game from a cold start to the first playable room: the tables, the player, the update
// question, the data migrations, the managers in their fixed order, the notices of the loading screen, the
// quotes and the level name, then the stored room. Nothing here catches a failure: the step that threw is
// logged, the flow ends there and the loading screen stays up over whatever was reached.
class GameManager
{
public:
    // The longest the start waits for the remote configuration before asking it about a newer version.
    static constexpr double RemoteConfigWaitSeconds = 5.0;

    struct References
    {
        Utils::CameraHelper::Camera MainCamera;
        ILoadingScreen& LoadingScreen;
        IStartUpServices& Services;
        ITutorialManager& TutorialManager;
        IMapManager& MapManager;
        IRoomsManager& RoomsManager;
        Engine::Prefs& Preferences;
    };

    explicit GameManager(References references);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Starts the flow; nothing awaits it. Once per scene start.
    void Start();
    // The flow itself, for whoever wants to await it.
    Engine::Task<void> RunStartUp();

    // When the application quits: the profile file, then the card file, unless saving is off then.
    void OnApplicationQuit();

    bool IsStartUpComplete() const { return _isStartUpComplete; }
    bool HasStartUpFailed() const { return _hasStartUpFailed; }
    // The step the flow ended at, with the failure's text; empty unless it failed.
    const std::string& Failure() const { return _failure; }

private:
    Engine::Task<void> InitializePlayer();
    Engine::Task<void> CheckGameUpdateAvailable();
    Engine::Task<void> CheckGameVersionUpdate();
    Engine::Task<void> StartLevelLoadingFlow();
    Engine::Task<void> FinishLoading();

    References _refs;
    bool _isStartUpComplete = false;
    bool _hasStartUpFailed = false;
    std::string _failure;
};

} // namespace Cindervault::Dungeon
