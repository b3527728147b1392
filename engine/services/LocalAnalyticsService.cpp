/*
 * Appends analytics events as JSON lines to a local file and stores the player's consent beside
 * them, with the file work done on a worker. SetConsent and LogEvent put text into a shared Writer
 * under its mutex, and ScheduleWrite starts one Drain job when none is active.
 * CheckAndFixDependenciesAsync loads the consent of an earlier run, and OpenDefaultInstance must
 * succeed before events are taken. The destructor waits until the queue is written.
 */
#include "engine/services/LocalAnalyticsService.h"

#include "engine/async/RunOnWorker.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine
{

const char* ToString(AnalyticsDependencyStatus status)
{
    switch (status)
    {
    case AnalyticsDependencyStatus::Available:
        return "Available";
    case AnalyticsDependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case AnalyticsDependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case AnalyticsDependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "Unknown";
}

// Shared by the service and its jobs, with its own copy of the folder. Mutex guards the queue, the
// pending consent and Writing; File is set once in the service's constructor, before any job
// exists, and is read without the lock.
struct LocalAnalyticsService::Writer
{
    explicit Writer(const DataFolder& folder) : Folder(folder) {}

    DataFolder Folder;
    std::filesystem::path File;
    std::mutex Mutex;
    std::condition_variable Idle;
    std::deque<std::string> Lines;
    // Holds only the newest unsaved consent: two changes before a write lead to one write.
    std::optional<std::string> Consent;
    bool Writing = false;
    bool FailureLogged = false;

    // Worker side: drains the queue, then lets the next change start a new job.
    void Drain()
    {
        std::unique_lock lock(Mutex);
        // Checked again under the lock after each round, so whatever was queued during the file
        // work is written by this same job.
        while (!Lines.empty() || Consent)
        {
            std::deque<std::string> batch;
            batch.swap(Lines);
            // A plain move would leave the optional engaged and the loop would never end.
            auto consent = std::exchange(Consent, std::nullopt);
            // File work runs unlocked, so a slow disk does not block LogEvent.
            lock.unlock();
            if (consent && !Folder.AtomicReplace(ConsentFile, *consent))
                Log::Warning("Analytics: the consent could not be stored; it holds for this run only");
            // A round with only a consent change leaves the events file untouched.
            const bool written = batch.empty() || Append(batch);
            lock.lock();
            if (!written && !FailureLogged)
            {
                FailureLogged = true;
                Log::Error("Analytics events could not be written to {}; they are dropped", File.string());
            }
        }
        // Cleared under the same lock that saw the queue empty; otherwise a line added in between
        // would find Writing true and stay unwritten.
        Writing = false;
        Idle.notify_all();
    }

    bool Append(const std::deque<std::string>& batch) const
    {
        // The error is not examined: if the folder is missing, opening the stream fails and
        // reports it.
        std::error_code error;
        std::filesystem::create_directories(File.parent_path(), error);
        std::ofstream stream(File, std::ios::binary | std::ios::app);
        if (!stream)
            return false;
        for (const auto& line : batch)
            stream << line << '\n';
        stream.flush();
        // The stream keeps its failed state, so this one test covers every write and the flush.
        return static_cast<bool>(stream);
    }
};

namespace
{

nlohmann::json ConsentToJson(const AnalyticsConsent& consent)
{
    return {{"analytics_storage", consent.AnalyticsStorage},
            {"ad_storage", consent.AdStorage},
            {"ad_user_data", consent.AdUserData},
            {"ad_personalization", consent.AdPersonalization}};
}

// Only a JSON true grants consent; a missing key, 1 or "true" reads as false.
bool ReadFlag(const nlohmann::json& document, const char* key)
{
    auto it = document.find(key);
    return it != document.end() && it->is_boolean() && it->get<bool>();
}

AnalyticsConsent ReadConsent(const DataFolder& folder)
{
    auto bytes = folder.ReadFile(LocalAnalyticsService::ConsentFile);
    if (!bytes)
        return {};
    try
    {
        auto document = nlohmann::json::parse(bytes->begin(), bytes->end());
        if (!document.is_object())
            throw std::runtime_error("not an object");
        return {ReadFlag(document, "analytics_storage"), ReadFlag(document, "ad_storage"),
                ReadFlag(document, "ad_user_data"), ReadFlag(document, "ad_personalization")};
    }
    catch (const std::exception& error)
    {
        // Unreadable consent counts as none given: recording nothing is the safe side.
        Log::Warning("Analytics: the consent file {} is damaged ({}); no consent is assumed",
                     LocalAnalyticsService::ConsentFile, error.what());
        return {};
    }
}

} // namespace

LocalAnalyticsService::LocalAnalyticsService(const DataFolder& folder, std::string eventsFile)
    : _folder(folder), _writer(std::make_shared<Writer>(folder))
{
    if (auto path = folder.FullPath(eventsFile))
        _writer->File = *path;
    else
        Log::Error("Analytics: the events file \"{}\" is refused; events are dropped", eventsFile);
}

LocalAnalyticsService::~LocalAnalyticsService()
{
    Flush();
}

Task<AnalyticsDependencyStatus> LocalAnalyticsService::CheckAndFixDependenciesAsync()
{
    if (!_consentLoaded)
    {
        // The job captures a copy of the folder, so the worker touches no member of the service.
        auto job = [folder = _writer->Folder] { return ReadConsent(folder); };
        auto read = RunOnWorker(std::move(job));
        AnalyticsConsent stored = co_await read;
        // SetConsent may have run while the file was being read; the player's newer choice must
        // not be overwritten by the stored one.
        if (!_consentSetThisRun)
            _consent = stored;
        _consentLoaded = true;
    }
    co_return _writer->File.empty() ? AnalyticsDependencyStatus::UnavailableOther
                                    : AnalyticsDependencyStatus::Available;
}

void LocalAnalyticsService::OpenDefaultInstance()
{
    if (_writer->File.empty())
        throw std::runtime_error("no events file is available");
    _open = true;
}

void LocalAnalyticsService::SetConsent(const AnalyticsConsent& consent)
{
    // Takes effect for the next LogEvent, before anything is stored. Lines already queued are
    // still written, even if consent is withdrawn. This member is accessed without the mutex, so
    // calls to the service belong on one thread.
    _consent = consent;
    _consentSetThisRun = true;
    std::lock_guard lock(_writer->Mutex);
    _writer->Consent = ConsentToJson(consent).dump();
    ScheduleWrite();
}

void LocalAnalyticsService::LogEvent(std::string_view name, const AnalyticsParameters& parameters)
{
    // Events that arrive too early or without consent are dropped, not kept for later.
    if (!_open || !_consent.AnalyticsStorage || _writer->File.empty())
        return;
    nlohmann::json params = nlohmann::json::object();
    // A repeated key keeps its last value.
    for (const auto& [key, value] : parameters)
        params[key] = value;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // Dumped without indentation and with line breaks in texts escaped, so each event takes
    // exactly one line, such as {"name":"win","parameters":{"level":"3"},"time_ms":5000}.
    nlohmann::json line = {{"time_ms", now}, {"name", std::string(name)}, {"parameters", std::move(params)}};
    // Names come from the game's texts; invalid UTF-8 is replaced rather than refused.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::lock_guard lock(_writer->Mutex);
    _writer->Lines.push_back(std::move(text));
    ScheduleWrite();
}

// Called with the writer's mutex held.
void LocalAnalyticsService::ScheduleWrite()
{
    // The active job looks at the queue again before it ends, so it will pick up the new entry.
    if (_writer->Writing)
        return;
    // Set before the job is queued, so at most one Drain exists at a time and lines keep their
    // order in the file.
    _writer->Writing = true;
    WorkerPool::Shared().Enqueue([writer = _writer] { writer->Drain(); });
}

void LocalAnalyticsService::Flush()
{
    std::unique_lock lock(_writer->Mutex);
    // Needs no job of its own: whoever queued an entry has already set Writing.
    _writer->Idle.wait(lock, [this] { return !_writer->Writing; });
}

} // namespace Engine
