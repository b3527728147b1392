/*
 * Performs a blocking GET through libcurl and turns every outcome into a result instead of an
 * exception of its own. The body is collected chunk by chunk in a size-limited sink on the
 * caller's stack, and only a completed transfer with status 200 hands it over.
 */
#include "engine/services/HttpGet.h"

#include "engine/net/CurlRequest.h"

namespace Engine
{
namespace
{

struct BodySink
{
    std::string Body;
    std::size_t MaxBytes = 0;
    bool TooLarge = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user)
{
    auto& sink = *static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    // The limit is inclusive: with MaxBytes 100 and 90 stored, a chunk of 10 fits, while one of 11
    // ends the transfer.
    if (sink.Body.size() + bytes > sink.MaxBytes)
    {
        sink.TooLarge = true;
        return 0; // aborts the transfer
    }
    sink.Body.append(data, bytes);
    return bytes;
}

HttpGetResult Failure(std::string error)
{
    HttpGetResult result;
    result.Error = std::move(error);
    return result;
}

} // namespace

void EnsureHttpReady()
{
    CurlRequest::GlobalInit();
}

HttpGetResult HttpGet(std::string_view url, double timeoutSeconds, std::size_t maxBytes)
{
    CurlRequest request(url, timeoutSeconds, false);
    if (!request.SetupError().empty())
        return Failure(request.SetupError());
    BodySink sink;
    sink.MaxBytes = maxBytes;
    curl_easy_setopt(request.Handle(), CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(request.Handle(), CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(request.Handle(), CURLOPT_WRITEDATA, &sink);

    const CurlRequest::Outcome outcome = request.Perform();
    // Checked before the outcome, because the aborted transfer also counts as failed and its
    // general error would hide the real reason.
    if (sink.TooLarge)
        return Failure("The response is larger than " + std::to_string(maxBytes) + " bytes");
    HttpGetResult result;
    result.StatusCode = outcome.StatusCode;
    if (!outcome.Completed)
    {
        result.Error = outcome.Error;
        return result;
    }
    // Other 2xx codes and redirects fail too; the caller still gets the status code, but no body.
    if (outcome.StatusCode != 200)
    {
        result.Error = "HTTP status " + std::to_string(outcome.StatusCode);
        return result;
    }
    result.Ok = true;
    result.Body = std::move(sink.Body);
    return result;
}

} // namespace Engine
