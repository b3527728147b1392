#pragma once

#include "engine/services/ICloudServices.h"

#include <memory>
#include <string>

namespace Engine
{

class DataFolder;

// The desktop stand-in: the core is always there, and the anonymous player is an id kept in the persistent
// folder, so a second run signs in as the same player.
class LocalCloudServices final : public ICloudServices
{
public:
    static constexpr const char* PlayerIdFile = "services/anonymous-player-id";

    explicit LocalCloudServices(const DataFolder& folder);

    Task<void> InitializeAsync() override;
    bool IsSignedIn() const override { return !_playerId.empty(); }
    Task<void> SignInAnonymouslyAsync() override;
    std::string PlayerId() const override { return _playerId; }

private:
    const DataFolder& _folder;
    bool _initialized = false;
    std::string _playerId;
};

} // namespace Engine
