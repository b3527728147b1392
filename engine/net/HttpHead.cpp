/*
 * Sends a HEAD request through CurlRequest and sorts the outcome into success, connection error or
 * protocol error. A setup error returns early and keeps the result's default outcome,
 * ConnectionError.
 */
#include "engine/net/HttpHead.h"

#include "engine/net/CurlRequest.h"

namespace Engine
{
namespace
{

// Answering HEAD needs no body; a server that sends one anyway must not make us read it.
size_t DiscardBody(char*, size_t size, size_t count, void*)
{
    // Reports all bytes as taken; a smaller count would make curl abort with a write error.
    return size * count;
}

} // namespace

HttpHeadResult HttpHead(std::string_view url, double timeoutSeconds, HttpHeadOptions options)
{
    CurlRequest request(url, timeoutSeconds, options.FollowRedirects);
    HttpHeadResult result;
    if (!request.SetupError().empty())
    {
        result.Error = request.SetupError();
        return result;
    }
    curl_easy_setopt(request.Handle(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(request.Handle(), CURLOPT_WRITEFUNCTION, &DiscardBody);

    const CurlRequest::Outcome outcome = request.Perform();
    // Copied before the check, so a failed transfer keeps any status that had already arrived.
    result.StatusCode = outcome.StatusCode;
    if (!outcome.Completed)
    {
        result.Outcome = HttpOutcome::ConnectionError;
        result.Error = outcome.Error;
        return result;
    }
    // A 302 with redirects off is below 400 and therefore counts as success.
    if (outcome.StatusCode >= 400)
    {
        result.Outcome = HttpOutcome::ProtocolError;
        result.Error = "HTTP status " + std::to_string(outcome.StatusCode);
        return result;
    }
    result.Outcome = HttpOutcome::Success;
    result.Ok = true;
    return result;
}

} // namespace Engine
