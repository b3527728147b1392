/*
 * Runs a one-time asynchronous start-up that parses the app's own version, signs in, fetches the
 * remote configuration and keeps the published version for comparison. Inject must come before
 * Initialize, because the coroutine uses both service pointers without a null check. The published
 * version arrives through the fetch handler rather than as a result of the awaited fetch. Both
 * versions are optionals, so the update question can be asked at any time and is answered with
 * false until both are there.
 */
#include "game/foundation/modules/RemoteConfigModule.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/services/ICloudServices.h"
#include "engine/services/IRemoteConfigService.h"

#include <utility>

namespace Cindervault::Utils::Modules
{
namespace
{

std::optional<VersionNumber> ReadVersion(const std::string& text, const char* whose)
{
    auto version = VersionNumber::Parse(text);
    if (!version)
        Engine::Log::Error("The {} version \"{}\" is not a dotted number; no update is offered", whose, text);
    return version;
}

} // namespace

RemoteConfigModule::RemoteConfigModule(std::string appVersion) : _appVersion(std::move(appVersion)) {}

void RemoteConfigModule::Inject(Engine::Container& container)
{
    _cloudServices = &container.Resolve<Engine::ICloudServices>();
    _remoteConfig = &container.Resolve<Engine::IRemoteConfigService>();
}

void RemoteConfigModule::Initialize()
{
    // exchange sets the flag and hands back its old value, so a second call leaves before another
    // sign-in and fetch can start.
    if (std::exchange(_initializationStarted, true))
        return;
    Engine::Forget(InitializeAsync());
}

bool RemoteConfigModule::IsAppUpdateAvailable() const
{
    // With 1.2.10 installed and 1.3.0 published this is true; equal or older published versions
    // give false.
    return _currentVersion && _remoteVersion && *_currentVersion < *_remoteVersion;
}

Engine::Task<void> RemoteConfigModule::InitializeAsync()
{
    _isInitialized = false;
    _currentVersion = ReadVersion(_appVersion, "app's own");

    co_await _cloudServices->InitializeAsync();
    // An existing sign-in is kept; the anonymous one is made only when there is none.
    if (!_cloudServices->IsSignedIn())
        co_await _cloudServices->SignInAnonymouslyAsync();

    _remoteConfig->SetEnvironmentId(ProductionEnvironmentId);
    // Set before the fetch so that its response finds a handler. The lambda captures this, so the
    // module must outlive any call the service makes to it.
    _remoteConfig->SetFetchCompletedHandler([this](const Engine::RemoteConfigResponse& response)
                                            { ApplyRemoteConfig(response); });
    co_await _remoteConfig->FetchConfigsAsync({}, {});

    _isInitialized = true;
}

void RemoteConfigModule::ApplyRemoteConfig(const Engine::RemoteConfigResponse& response)
{
    switch (response.RequestOrigin())
    {
    case Engine::RemoteConfigOrigin::Remote:
        Engine::Log::Info("New settings loaded this session; update values accordingly.");
        break;
    case Engine::RemoteConfigOrigin::Cached:
        Engine::Log::Info("No settings loaded this session; using cached values from a previous session.");
        break;
    case Engine::RemoteConfigOrigin::Default:
        Engine::Log::Info(
            "No settings loaded this session and no local cache file exists; using default values.");
        // Defaults say nothing about what is published, so _remoteVersion is left as it was.
        return;
    }
    // A response without the key falls back to the app's own version, which compares equal and so
    // offers no update.
    _remoteVersion = ReadVersion(response.GetString(AppVersionKey).value_or(_appVersion), "published");
}

} // namespace Cindervault::Utils::Modules
