#pragma once

#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "game/foundation/modules/VersionNumber.h"

#include <optional>
#include <string>

namespace Engine
{
class Container;
class ICloudServices;
class IRemoteConfigService;
class RemoteConfigResponse;
} // namespace Engine

namespace Cindervault::Utils::Modules
{

// Signs in to the cloud services anonymously, fetches the remote configuration and tells the start-up flow
// whether a newer version of the app is published.
class RemoteConfigModule final : public Engine::IInitializable
{
public:
    static constexpr const char* ProductionEnvironmentId = "production";
    static constexpr const char* DevelopmentEnvironmentId = "development";
    static constexpr const char* AppVersionKey = "app_version";

    // appVersion: this build's own version text.
    explicit RemoteConfigModule(std::string appVersion);

    void Inject(Engine::Container& container);
    // Starts the initialisation, once, and returns at once.
    void Initialize() override;

    bool IsInitialized() const { return _isInitialized; }
    // False whenever either version is unknown or unreadable.
    bool IsAppUpdateAvailable() const;

    const std::optional<VersionNumber>& CurrentVersion() const { return _currentVersion; }
    const std::optional<VersionNumber>& RemoteVersion() const { return _remoteVersion; }

private:
    Engine::Task<void> InitializeAsync();
    void ApplyRemoteConfig(const Engine::RemoteConfigResponse& response);

    std::string _appVersion;
    Engine::ICloudServices* _cloudServices = nullptr;
    Engine::IRemoteConfigService* _remoteConfig = nullptr;
    bool _isInitialized = false;
    bool _initializationStarted = false;
    std::optional<VersionNumber> _currentVersion;
    std::optional<VersionNumber> _remoteVersion;
};

} // namespace Cindervault::Utils::Modules
