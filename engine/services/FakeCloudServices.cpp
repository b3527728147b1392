/*
 * Counts each call, then applies the scripted hold or error; a failed sign-in leaves SignedIn as
 * it was.
 */
#include "engine/services/FakeCloudServices.h"

#include <stdexcept>

namespace Engine
{

Task<void> FakeCloudServices::InitializeAsync()
{
    ++InitializeCalls;
    if (HoldInitialize)
    {
        // A completed gate would let this call straight through, so it is replaced; an open one is
        // shared by all waiting calls.
        if (_initializeGate.IsCompleted())
            _initializeGate = TaskCompletionSource<void>();
        auto gate = _initializeGate;
        co_await gate;
    }
    if (!InitializeError.empty())
        throw std::runtime_error(InitializeError);
}

Task<void> FakeCloudServices::SignInAnonymouslyAsync()
{
    ++SignInCalls;
    if (!SignInError.empty())
        throw std::runtime_error(SignInError);
    SignedIn = true;
    co_return;
}

void FakeCloudServices::ReleaseInitialize()
{
    auto gate = _initializeGate;
    gate.TrySetResult();
}

} // namespace Engine
