#pragma once

#include "engine/async/Task.h"

#include <string>

namespace Engine
{

// The cloud-services core that the store and the remote configuration sit on, with anonymous sign-in.
class ICloudServices
{
public:
    virtual ~ICloudServices() = default;

    // Completes once the core is ready (at once when it already is); throws when it cannot start.
    virtual Task<void> InitializeAsync() = 0;
    virtual bool IsSignedIn() const = 0;
    // Throws when the sign-in fails; the same anonymous player comes back on every run.
    virtual Task<void> SignInAnonymouslyAsync() = 0;
    // Empty until signed in.
    virtual std::string PlayerId() const = 0;
};

} // namespace Engine
