#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/services/ICloudServices.h"

#include <string>

namespace Engine
{

// Scriptable cloud core for tests: fails on request, or holds InitializeAsync until released.
class FakeCloudServices final : public ICloudServices
{
public:
    Task<void> InitializeAsync() override;
    bool IsSignedIn() const override { return SignedIn; }
    Task<void> SignInAnonymouslyAsync() override;
    std::string PlayerId() const override { return SignedIn ? "fake-player" : ""; }

    // Lets every held InitializeAsync go on (and fail, if InitializeError is set by then).
    void ReleaseInitialize();

    std::string InitializeError;
    std::string SignInError;
    bool HoldInitialize = false;
    bool SignedIn = false;
    int InitializeCalls = 0;
    int SignInCalls = 0;

private:
    TaskCompletionSource<void> _initializeGate;
};

} // namespace Engine
