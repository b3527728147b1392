#include "engine/services/HttpGet.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace Engine
{
namespace
{

bool GlobalInit()
{
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    return result == CURLE_OK;
}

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
    GlobalInit();
}

HttpGetResult HttpGet(std::string_view url, double timeoutSeconds, std::size_t maxBytes)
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
    BodySink sink;
    sink.MaxBytes = maxBytes;

    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode code = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

    HttpGetResult result;
    result.StatusCode = static_cast<int>(status);
    if (sink.TooLarge)
        return Failure("The response is larger than " + std::to_string(maxBytes) + " bytes");
    if (code != CURLE_OK)
    {
        result.Error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        return result;
    }
    if (status != 200)
    {
        result.Error = "HTTP status " + std::to_string(status);
        return result;
    }
    result.Ok = true;
    result.Body = std::move(sink.Body);
    return result;
}

} // namespace Engine
