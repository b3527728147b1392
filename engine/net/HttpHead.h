#pragma once

#include <string>
#include <string_view>

namespace Engine
{

enum class HttpOutcome
{
    // A response arrived with a status below 400.
    Success,
    // No response: refused, unreachable, timed out, TLS failure, malformed address or scheme.
    ConnectionError,
    // A response arrived with a status of 400 or more.
    ProtocolError
};

struct HttpHeadResult
{
    HttpOutcome Outcome = HttpOutcome::ConnectionError;
    // 0 when no response arrived.
    int StatusCode = 0;
    bool Ok = false;
    // Empty on success.
    std::string Error;
};

struct HttpHeadOptions
{
    bool FollowRedirects = false;
};

// One HTTP(S) HEAD request; blocks until the response head arrives, the request fails or `timeoutSeconds`
// pass (the whole request, connection included). Only http and https addresses are accepted, and
// certificates are always checked. Safe to call from several threads at once; meant for a worker thread.
HttpHeadResult HttpHead(std::string_view url, double timeoutSeconds, HttpHeadOptions options = {});

} // namespace Engine
