/*
 * Delivers each message first to the registered LogCapture objects and then to a spdlog logger on
 * stderr. The level methods, formatted or not, all end in Write. A capture adds itself to the
 * shared list when built and leaves it when destroyed. One mutex guards that list and each capture
 * has another for its entries; Write takes the list's first, then the capture's, and new code must
 * keep that order.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace Engine
{
namespace
{

struct LogState
{
    std::mutex Mutex;
    std::vector<LogCapture*> Captures;
    std::shared_ptr<spdlog::logger> Console;

    LogState()
    {
        // spdlog registers loggers by name and throws on a duplicate, so no other code may
        // register "engine".
        Console = spdlog::stderr_color_mt("engine");
        Console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        Console->set_level(spdlog::level::info);
    }
};

// Built on first use, so logging also works during static initialisation; the language runs the
// constructor once even if threads arrive together.
LogState& State()
{
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is then logged as an error.
    return spdlog::level::err;
}

} // namespace

void Log::Info(std::string_view message)
{
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message)
{
    auto& state = State();
    {
        // Held during the appends so that a capture cannot go away halfway: its destructor needs
        // this same mutex to leave the list.
        std::lock_guard lock(state.Mutex);
        for (auto* capture : state.Captures)
            capture->Append(LogEntry{level, std::string(message)});
    }
    // The message is passed as an argument and not as the format, so braces in it print as they
    // are.
    state.Console->log(ToSpd(level), "{}", message);
}

void Log::SetConsoleLevel(LogLevel minimum)
{
    State().Console->set_level(ToSpd(minimum));
}

void Log::SilenceConsole()
{
    State().Console->set_level(spdlog::level::off);
}

LogCapture::LogCapture()
{
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    state.Captures.push_back(this);
}

LogCapture::~LogCapture()
{
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    std::erase(state.Captures, this);
}

void LogCapture::Append(const LogEntry& entry)
{
    std::lock_guard lock(_mutex);
    _entries.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const
{
    // The copy is made under the lock, so entries written later do not change what the caller
    // holds.
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const
{
    std::lock_guard lock(_mutex);
    std::vector<std::string> result;
    for (const auto& e : _entries)
        if (e.Level == level)
            result.push_back(e.Message);
    return result;
}

bool LogCapture::Contains(std::string_view text) const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.Message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e)
                       { return e.Level == level && e.Message.find(text) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const
{
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.Level == level; }));
}

void LogCapture::Clear()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
}

} // namespace Engine
