#pragma once

#include "engine/async/Task.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

enum class AnalyticsDependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableOther
};

const char* ToString(AnalyticsDependencyStatus status);

// What the player agreed to; nothing is recorded before the analytics storage consent is granted.
struct AnalyticsConsent
{
    bool AnalyticsStorage = false;
    bool AdStorage = false;
    bool AdUserData = false;
    bool AdPersonalization = false;
    friend bool operator==(const AnalyticsConsent&, const AnalyticsConsent&) = default;
};

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class IAnalyticsService
{
public:
    virtual ~IAnalyticsService() = default;

    // Resumes on the main thread.
    virtual Task<AnalyticsDependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // Throws when the application instance cannot be made.
    virtual void OpenDefaultInstance() = 0;
    virtual void SetConsent(const AnalyticsConsent& consent) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {}) = 0;
};

} // namespace Engine
