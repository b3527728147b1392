/*
 * Fetches key/value settings from a web address or a file and merges them over the defaults. A
 * worker job tries the source first and then the cache written by an earlier good fetch; if both
 * fail it returns no values. Back in FetchConfigsAsync the result is laid over the defaults and
 * handed to the handler together with its origin. Failures on the way are logged, and the handler
 * learns of them through the origin.
 */
#include "engine/services/LocalRemoteConfigService.h"

#include "engine/async/RunOnWorker.h"
#include "engine/core/Log.h"
#include "engine/services/HttpGet.h"
#include "engine/services/ServiceSettings.h"
#include "engine/storage/DataFolder.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <optional>
#include <vector>

namespace Engine
{
namespace
{

using Values = std::map<std::string, std::string, std::less<>>;

bool IsWebAddress(std::string_view source)
{
    auto startsWith = [source](std::string_view prefix)
    {
        if (source.size() < prefix.size())
            return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(source[i])) != prefix[i])
                return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// The document must be one JSON object; anything else is refused whole, so a half-good document never
// mixes with the defaults.
std::optional<Values> ParseValues(const std::string& text, std::string& error)
{
    try
    {
        auto document = nlohmann::json::parse(text);
        if (!document.is_object())
        {
            error = "the document is not a JSON object";
            return std::nullopt;
        }
        Values values;
        // Strings are kept without their quotes and other kinds as JSON text: "abc" gives abc, 5
        // gives 5, true gives true, and a nested object gives its compact JSON.
        for (const auto& [key, value] : document.items())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        return values;
    }
    catch (const nlohmann::json::exception& e)
    {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<std::string> ReadSource(const LocalRemoteConfigSettings& settings, std::string& error)
{
    if (settings.Source.empty())
    {
        error = "no source is set";
        return std::nullopt;
    }
    if (IsWebAddress(settings.Source))
    {
        auto response = HttpGet(settings.Source, settings.TimeoutSeconds, settings.MaxBytes);
        if (!response.Ok)
        {
            error = response.Error;
            return std::nullopt;
        }
        return std::move(response.Body);
    }
    std::ifstream file(settings.Source, std::ios::binary);
    if (!file)
    {
        error = "the file cannot be read";
        return std::nullopt;
    }
    std::string text;
    std::vector<char> buffer(64 * 1024);
    // The last block is usually short, which makes read fail although bytes arrived, so gcount
    // keeps the tail. A 100 KiB file gives 65536 bytes, then 36864 with a failed read, then 0,
    // which ends the loop.
    while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0)
    {
        text.append(buffer.data(), static_cast<size_t>(file.gcount()));
        // Checked after each block, so the text passes the limit by at most one buffer before it
        // is refused. A file of exactly MaxBytes is accepted.
        if (text.size() > settings.MaxBytes)
        {
            error = "the file is larger than " + std::to_string(settings.MaxBytes) + " bytes";
            return std::nullopt;
        }
    }
    return text;
}

struct FetchOutcome
{
    RemoteConfigOrigin Origin = RemoteConfigOrigin::Default;
    Values Fetched;
};

// The error text comes from whichever step failed, reading or parsing, so one warning below covers
// both.
FetchOutcome Fetch(const DataFolder& folder, const LocalRemoteConfigSettings& settings)
{
    std::string error;
    if (auto text = ReadSource(settings, error))
    {
        if (auto values = ParseValues(*text, error))
        {
            // The raw text is cached only after it parsed, so a bad document never replaces the
            // last good one. A failed cache write costs only the fallback for later; the fetched
            // values are still used.
            if (!folder.AtomicReplace(settings.CacheFile, *text))
                Log::Warning("The fetched remote configuration could not be cached");
            return {RemoteConfigOrigin::Remote, std::move(*values)};
        }
    }
    Log::Warning("Remote configuration could not be fetched from \"{}\": {}", settings.Source, error);

    if (auto bytes = folder.ReadFile(settings.CacheFile))
    {
        std::string cacheError;
        if (auto values = ParseValues(std::string(bytes->begin(), bytes->end()), cacheError))
            return {RemoteConfigOrigin::Cached, std::move(*values)};
        Log::Warning("The remote configuration cache {} is damaged ({}); it is ignored", settings.CacheFile,
                     cacheError);
    }
    // The default outcome has origin Default and no values, which leaves the caller with its
    // defaults alone.
    return {};
}

} // namespace

LocalRemoteConfigSettings LocalRemoteConfigSettings::Read(const ServiceSettings& settings)
{
    LocalRemoteConfigSettings result;
    result.Source = settings.GetString("source");
    const double timeout = settings.GetDouble("timeoutSeconds", result.TimeoutSeconds);
    // Zero or a negative number keeps the built-in timeout, so "timeoutSeconds": 0 means 5
    // seconds, not an endless wait.
    if (timeout > 0)
        result.TimeoutSeconds = timeout;
    result.CacheFile = settings.GetString("cacheFile", result.CacheFile);
    return result;
}

LocalRemoteConfigService::LocalRemoteConfigService(const DataFolder& folder,
                                                   LocalRemoteConfigSettings settings)
    : _folder(folder), _settings(std::move(settings))
{
    // Done at construction, before a fetch can call HttpGet on a worker. A file source skips it.
    if (IsWebAddress(_settings.Source))
        EnsureHttpReady();
}

Task<void> LocalRemoteConfigService::FetchConfigsAsync(RemoteConfigAttributes, RemoteConfigAttributes)
{
    const DataFolder* folder = &_folder;
    // The settings are copied into the job, while the folder is only pointed to and must outlive
    // it. The code after the await uses members, so the service must also live until the fetch
    // resumes.
    auto job = [folder, settings = _settings] { return Fetch(*folder, settings); };
    auto fetch = RunOnWorker(std::move(job));
    FetchOutcome outcome = co_await fetch;

    // The defaults are read after the await, so ones set during the fetch still count. Defaults
    // a=1, b=2 with fetched b=3, c=4 give a=1, b=3, c=4.
    Values values = _defaults;
    for (auto& [key, value] : outcome.Fetched)
        values[key] = std::move(value);
    if (_handler)
        _handler(RemoteConfigResponse(outcome.Origin, std::move(values)));
}

} // namespace Engine
