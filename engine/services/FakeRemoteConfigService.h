/*
 * Keeps the handler, the environment id and the scripted answer in public members, so a test can
 * set up a fetch beforehand and inspect it afterwards.
 */
#pragma once

#include "engine/services/IRemoteConfigService.h"

#include <string>

namespace Engine
{

// Scriptable remote configuration for tests: each fetch delivers NextResponse, or throws FetchError.
class FakeRemoteConfigService final : public IRemoteConfigService
{
public:
    void SetEnvironmentId(std::string environmentId) override { EnvironmentId = std::move(environmentId); }
    void SetFetchCompletedHandler(std::function<void(const RemoteConfigResponse&)> handler) override
    {
        Handler = std::move(handler);
    }
    Task<void> FetchConfigsAsync(RemoteConfigAttributes userAttributes,
                                 RemoteConfigAttributes appAttributes) override;

    RemoteConfigResponse NextResponse;
    std::string FetchError;
    std::string EnvironmentId;
    // May be empty, in which case a fetch still counts and completes, but delivers its response to
    // nobody.
    std::function<void(const RemoteConfigResponse&)> Handler;
    int FetchCalls = 0;
};

} // namespace Engine
