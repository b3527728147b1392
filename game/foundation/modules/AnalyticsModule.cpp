/*
 * Turns game events into named analytics events and sends them once the service is ready.
 * Initialize starts a coroutine that checks the service's dependencies and then opens its default
 * instance. Inject must come first, since the coroutine uses the resolved service. Events logged
 * before both steps succeed are dropped, not queued.
 */
#include "game/foundation/modules/AnalyticsModule.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/services/IAnalyticsService.h"

#include <exception>

namespace Cindervault::Utils::Modules
{

AnalyticsModule::AnalyticsModule()
    : _eventsStrings{
          {AnalyticsEvent::TutorialStarted, "tutorial_{0}_started"},
          {AnalyticsEvent::TutorialComplete, "tutorial_{0}_completed"},
          {AnalyticsEvent::LevelStarted, "level_{0}_started"},
          {AnalyticsEvent::LevelPassed, "level_{0}_passed"},
          {AnalyticsEvent::SocialButtonPressed, "btn_{0}_pressed"},
          {AnalyticsEvent::WindowOpened, "{0}Window_opened"},
          {AnalyticsEvent::MonsterKill, "{0}_killed"},
          {AnalyticsEvent::BossRootReached, "boss_root_{0}_reached"},
      }
{
}

void AnalyticsModule::Inject(Engine::Container& container)
{
    _analytics = &container.Resolve<Engine::IAnalyticsService>();
}

void AnalyticsModule::Initialize()
{
    // Covers both a finished start and one still waiting on the dependency check, so the coroutine
    // is not started twice.
    if (_isInitialized || _isInitializing)
        return;
    _isInitializing = true;
    Engine::Forget(InitializeAsync());
}

Engine::Task<void> AnalyticsModule::InitializeAsync()
{
    const Engine::AnalyticsDependencyStatus status = co_await _analytics->CheckAndFixDependenciesAsync();
    // Cleared before the status is tested, so after a failed check a later Initialize can try
    // again.
    _isInitializing = false;
    if (status != Engine::AnalyticsDependencyStatus::Available)
    {
        Engine::Log::Error("Could not resolve all analytics dependencies: {}", Engine::ToString(status));
        co_return;
    }
    _isInitialized = true;
    try
    {
        _analytics->OpenDefaultInstance();
        // Reached only if opening did not throw; otherwise it stays false and LogEvent keeps
        // dropping events.
        _hasApplicationInstance = true;
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("Analytics creation error: {}", error.what());
        throw;
    }
}

std::string AnalyticsModule::EventName(AnalyticsEvent analyticsEvent, std::string_view parameter) const
{
    auto pattern = _eventsStrings.find(analyticsEvent);
    if (pattern == _eventsStrings.end())
        return {};
    // A plain replacement: parameters such as "WelcomeBackWindow, button: Exit" may hold any character.
    std::string name = pattern->second;
    // Each pattern in the table holds "{0}" once, and a new one must too, since replace throws
    // when the position is not found. LevelStarted with "3" gives "level_3_started".
    const auto at = name.find("{0}");
    name.replace(at, 3, parameter);
    return name;
}

void AnalyticsModule::LogEvent(AnalyticsEvent analyticsEvent, std::string_view parameter)
{
    const std::string name = EventName(analyticsEvent, parameter);
    // An empty name means the event has no entry in the table.
    if (name.empty())
    {
        Engine::Log::Warning("Analytics event {} has no name pattern and is not sent",
                             ToString(analyticsEvent));
        return;
    }
    LogEvent(name);
}

void AnalyticsModule::LogEvent(std::string_view eventName)
{
    if (!_isInitialized || !_hasApplicationInstance)
        return;
    _analytics->LogEvent(eventName);
}

} // namespace Cindervault::Utils::Modules
