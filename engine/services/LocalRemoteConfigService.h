#pragma once

#include "engine/services/IRemoteConfigService.h"

#include <cstddef>
#include <string>

namespace Engine
{

class DataFolder;
class ServiceSettings;

struct LocalRemoteConfigSettings
{
    // An http(s) address or a file path; empty means there is nothing to fetch from.
    std::string Source;
    double TimeoutSeconds = 5;
    // In the persistent folder.
    std::string CacheFile = "services/remote-config-cache.json";
    std::size_t MaxBytes = 1 << 20;

    // Keys "source", "timeoutSeconds" and "cacheFile" of the remote configuration settings.
    static LocalRemoteConfigSettings Read(const ServiceSettings& settings);
};

// Remote configuration from a JSON object at a file or address, with the last good fetch cached in the
// persistent folder. Reading, parsing and caching run on a worker; the handler runs on the main thread.
class LocalRemoteConfigService final : public IRemoteConfigService
{
public:
    LocalRemoteConfigService(const DataFolder& folder, LocalRemoteConfigSettings settings);

    void SetDefaults(std::map<std::string, std::string, std::less<>> defaults)
    {
        _defaults = std::move(defaults);
    }

    void SetEnvironmentId(std::string environmentId) override { _environmentId = std::move(environmentId); }
    const std::string& EnvironmentId() const { return _environmentId; }
    void SetFetchCompletedHandler(std::function<void(const RemoteConfigResponse&)> handler) override
    {
        _handler = std::move(handler);
    }
    Task<void> FetchConfigsAsync(RemoteConfigAttributes userAttributes,
                                 RemoteConfigAttributes appAttributes) override;

private:
    const DataFolder& _folder;
    LocalRemoteConfigSettings _settings;
    std::map<std::string, std::string, std::less<>> _defaults;
    std::string _environmentId;
    std::function<void(const RemoteConfigResponse&)> _handler;
};

} // namespace Engine
