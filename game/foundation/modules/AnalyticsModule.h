#pragma once

#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "game/foundation/ModuleEnums.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine
{
class Container;
class IAnalyticsService;
} // namespace Engine

namespace Cindervault::Utils::Modules
{

// Sends the game's named events to the analytics service. Events are dropped, not queued, until the
// service is ready.
class AnalyticsModule final : public Engine::IInitializable
{
public:
    AnalyticsModule();

    void Inject(Engine::Container& container);
    void Initialize() override;

    // The event's name pattern with parameter in place of "{0}"; an event without a pattern is dropped.
    void LogEvent(AnalyticsEvent analyticsEvent, std::string_view parameter);
    void LogEvent(std::string_view eventName);

    bool IsInitialized() const { return _isInitialized; }
    // The name LogEvent(analyticsEvent, parameter) sends; empty for an event without a pattern.
    std::string EventName(AnalyticsEvent analyticsEvent, std::string_view parameter) const;

private:
    Engine::Task<void> InitializeAsync();

    std::map<AnalyticsEvent, std::string> _eventsStrings;
    Engine::IAnalyticsService* _analytics = nullptr;
    bool _isInitialized = false;
    bool _isInitializing = false;
    bool _hasApplicationInstance = false;
};

} // namespace Cindervault::Utils::Modules
