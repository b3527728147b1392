#include "engine/net/HttpHead.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace Engine
{
namespace
{

// curl_global_init is not thread-safe and must run once before any handle exists.
bool GlobalInit()
{
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    return result == CURLE_OK;
}

HttpHeadResult Failure(std::string error)
{
    HttpHeadResult result;
    result.Error = std::move(error);
    return result;
}

// Answering HEAD needs no body; a server that sends one anyway must not make us read it.
size_t DiscardBody(char*, size_t size, size_t count, void*)
{
    return size * count;
}

} // namespace

HttpHeadResult HttpHead(std::string_view url, double timeoutSeconds, HttpHeadOptions options)
{
    if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds))
        return Failure("A time-out above zero is required");
    if (url.empty())
        return Failure("No address given");
    if (!GlobalInit())
        return Failure("The HTTP library could not be initialised");

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return Failure("Could not create an HTTP request");
    CURL* handle = curl.get();

    const std::string address(url);
    const long timeoutMs = std::max(1L, std::lround(timeoutSeconds * 1000.0));
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &DiscardBody);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Signals cannot interrupt a worker thread's name lookup safely; without this curl uses SIGALRM.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, options.FollowRedirects ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode code = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

    HttpHeadResult result;
    result.StatusCode = static_cast<int>(status);
    if (code != CURLE_OK)
    {
        result.Outcome = HttpOutcome::ConnectionError;
        result.Error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        return result;
    }
    if (status >= 400)
    {
        result.Outcome = HttpOutcome::ProtocolError;
        result.Error = "HTTP status " + std::to_string(status);
        return result;
    }
    result.Outcome = HttpOutcome::Success;
    result.Ok = true;
    return result;
}

} // namespace Engine
