#pragma once

#include "engine/async/Task.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// Where the values of a completed fetch came from.
enum class RemoteConfigOrigin
{
    // Fetched from the source during this run.
    Remote,
    // The source could not be reached; the values of an earlier run's fetch.
    Cached,
    // Nothing fetched and no cache: only the defaults.
    Default
};

// The values of one completed fetch. Texts read as they are; numbers and flags read as their JSON text.
class RemoteConfigResponse
{
public:
    RemoteConfigResponse() = default;
    RemoteConfigResponse(RemoteConfigOrigin origin, std::map<std::string, std::string, std::less<>> values)
        : _origin(origin), _values(std::move(values))
    {
    }

    RemoteConfigOrigin RequestOrigin() const { return _origin; }
    bool HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }
    std::optional<std::string> GetString(std::string_view key) const
    {
        auto it = _values.find(key);
        if (it == _values.end())
            return std::nullopt;
        return it->second;
    }
    const std::map<std::string, std::string, std::less<>>& Values() const { return _values; }

private:
    RemoteConfigOrigin _origin = RemoteConfigOrigin::Default;
    std::map<std::string, std::string, std::less<>> _values;
};

using RemoteConfigAttributes = std::map<std::string, std::string>;

class IRemoteConfigService
{
public:
    virtual ~IRemoteConfigService() = default;

    virtual void SetEnvironmentId(std::string environmentId) = 0;
    // One handler; setting it again replaces the earlier one.
    virtual void SetFetchCompletedHandler(std::function<void(const RemoteConfigResponse&)> handler) = 0;
    // Completes after the handler has run. An unreachable source is not an error: the fetch then delivers
    // the cached or the default values. Throws only when the service cannot fetch at all.
    virtual Task<void> FetchConfigsAsync(RemoteConfigAttributes userAttributes,
                                         RemoteConfigAttributes appAttributes) = 0;
};

} // namespace Engine
