#pragma once

#include "engine/services/IAnalyticsService.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace Engine
{

class DataFolder;

// Records events as JSON lines appended to a file in the persistent folder. Lines and consent changes are
// written by one job at a time on the worker pool, in the order they were made, so the main thread never
// waits for the disk. The consent is kept in the persistent folder too, since the game asks for it only on
// the first start.
class LocalAnalyticsService final : public IAnalyticsService
{
public:
    static constexpr const char* DefaultEventsFile = "analytics/events.jsonl";
    static constexpr const char* ConsentFile = "analytics/consent.json";

    explicit LocalAnalyticsService(const DataFolder& folder, std::string eventsFile = DefaultEventsFile);
    // Writes what is still queued.
    ~LocalAnalyticsService() override;
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

    Task<AnalyticsDependencyStatus> CheckAndFixDependenciesAsync() override;
    void OpenDefaultInstance() override;
    void SetConsent(const AnalyticsConsent& consent) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {}) override;

    const AnalyticsConsent& Consent() const { return _consent; }
    // Blocks until every line logged so far is on the disk (tests, shut-down).
    void Flush();

private:
    struct Writer;
    void ScheduleWrite();

    const DataFolder& _folder;
    AnalyticsConsent _consent;
    bool _consentLoaded = false;
    // A consent given while the stored one is still being read wins over it.
    bool _consentSetThisRun = false;
    bool _open = false;
    std::shared_ptr<Writer> _writer;
};

} // namespace Engine
