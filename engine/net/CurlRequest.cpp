/*
 * Prepares one curl easy handle and runs it, reporting failures as text. The constructor checks
 * its input, initialises the library and sets the shared options; the first problem goes into
 * _setupError and ends the setup, and Perform then returns that text without touching the handle.
 * Callers add their own options through Handle between the two.
 */
#include "engine/net/CurlRequest.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Engine
{

bool CurlRequest::GlobalInit()
{
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    // The result is kept, so a failed initialisation is reported to later callers and not tried
    // again.
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    return result == CURLE_OK;
}

CurlRequest::CurlRequest(std::string_view url, double timeoutSeconds, bool followRedirects)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(timeoutSeconds > 0) || !std::isfinite(timeoutSeconds))
    {
        _setupError = "A time-out above zero is required";
        return;
    }
    if (url.empty())
    {
        _setupError = "No address given";
        return;
    }
    if (!GlobalInit())
    {
        _setupError = "The HTTP library could not be initialised";
        return;
    }
    _handle.reset(curl_easy_init());
    if (!_handle)
    {
        _setupError = "Could not create an HTTP request";
        return;
    }

    CURL* handle = _handle.get();
    _address = std::string(url);
    // A time-out of 0 means none at all to curl, so 0.0002 s, which rounds to 0, is raised to 1
    // ms.
    const long timeoutMs = std::max(1L, std::lround(timeoutSeconds * 1000.0));

    curl_easy_setopt(handle, CURLOPT_URL, _address.c_str());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Signals cannot interrupt a worker thread's name lookup safely; without this curl uses SIGALRM.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Anything else (file, ftp, ...) would let a configured address reach more than a web server.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // curl's defaults already, set anyway so that no later change of defaults can switch them off.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, followRedirects ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, _errorBuffer);
}

CurlRequest::Outcome CurlRequest::Perform()
{
    Outcome outcome;
    if (!_setupError.empty())
    {
        outcome.Error = _setupError;
        return outcome;
    }
    // Clears the message of an earlier run, which would otherwise be reported for this one.
    _errorBuffer[0] = '\0';
    const CURLcode code = curl_easy_perform(_handle.get());
    long status = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    outcome.StatusCode = static_cast<int>(status);
    // Only the transfer counts here: a 404 that arrived whole is still Completed.
    outcome.Completed = code == CURLE_OK;
    if (!outcome.Completed)
        outcome.Error = _errorBuffer[0] != '\0' ? _errorBuffer : curl_easy_strerror(code);
    return outcome;
}

} // namespace Engine
