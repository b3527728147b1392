#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

// What every HTTP request of the engine shares, so that none of them can drift from the others: only http
// and https (redirects included), certificates checked, one time-out for the whole request, connection
// included, and no signals. Used by the engine's own request functions only; game code never sees it.
class CurlRequest
{
public:
    struct Outcome
    {
        // False when no complete response arrived (or a write callback stopped the transfer).
        bool Completed = false;
        // 0 when no response arrived.
        int StatusCode = 0;
        // Empty when Completed.
        std::string Error;
    };

    // curl_global_init is not thread-safe and must run once before any handle exists; this runs it once.
    static bool GlobalInit();

    // The request is ready when SetupError() is empty; otherwise it names why it cannot be sent.
    CurlRequest(std::string_view url, double timeoutSeconds, bool followRedirects);
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    const std::string& SetupError() const { return _setupError; }
    // For the options that differ between methods (body handling); valid only when SetupError() is empty.
    CURL* Handle() const { return _handle.get(); }

    Outcome Perform();

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{nullptr, &curl_easy_cleanup};
    std::string _address;
    std::string _setupError;
    // curl writes its detailed message here, and keeps the pointer for the handle's whole life.
    char _errorBuffer[CURL_ERROR_SIZE] = {};
};

} // namespace Engine
