/*
 * Runs the handler inside the fetch, before the task completes; a set FetchError throws first, so
 * nothing is delivered.
 */
#include "engine/services/FakeRemoteConfigService.h"

#include <stdexcept>

namespace Engine
{

Task<void> FakeRemoteConfigService::FetchConfigsAsync(RemoteConfigAttributes, RemoteConfigAttributes)
{
    ++FetchCalls;
    if (!FetchError.empty())
        throw std::runtime_error(FetchError);
    if (Handler)
        Handler(NextResponse);
    co_return;
}

} // namespace Engine
