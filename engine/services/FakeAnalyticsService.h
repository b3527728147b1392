#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/services/IAnalyticsService.h"

#include <string>
#include <vector>

namespace Engine
{

// Scriptable analytics for tests: the dependency check waits until the test answers it.
class FakeAnalyticsService final : public IAnalyticsService
{
public:
    struct Event
    {
        std::string Name;
        AnalyticsParameters Parameters;
    };

    Task<AnalyticsDependencyStatus> CheckAndFixDependenciesAsync() override;
    void OpenDefaultInstance() override;
    void SetConsent(const AnalyticsConsent& consent) override { Consent = consent; }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {}) override
    {
        Events.push_back({std::string(name), parameters});
    }

    // Answers the waiting dependency checks.
    void CompleteCheck(AnalyticsDependencyStatus status);

    std::string OpenError;
    int CheckCalls = 0;
    int OpenCalls = 0;
    AnalyticsConsent Consent;
    std::vector<Event> Events;

private:
    TaskCompletionSource<AnalyticsDependencyStatus> _check;
};

} // namespace Engine
