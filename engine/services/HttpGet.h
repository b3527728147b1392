#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine
{

struct HttpGetResult
{
    bool Ok = false;
    // 0 when no response arrived.
    int StatusCode = 0;
    std::string Body;
    // Empty on success.
    std::string Error;
};

// Sets the HTTP library up on the calling thread. Call it on the main thread before the first request goes
// to a worker: done lazily on a worker, the TLS library's one-time set-up can still be running when the
// process exits, and its exit clean-up then deadlocks against it.
void EnsureHttpReady();

// One HTTP(S) GET; blocks until the whole body arrived, the request failed or `timeoutSeconds` passed. Only
// http and https are accepted, certificates are checked, redirects are not followed, and a body above
// `maxBytes` fails the request rather than filling memory. Meant for a worker thread.
HttpGetResult HttpGet(std::string_view url, double timeoutSeconds, std::size_t maxBytes);

} // namespace Engine
