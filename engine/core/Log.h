#pragma once

#include <fmt/format.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error
};

struct LogEntry
{
    LogLevel Level;
    std::string Message;
};

// The engine's error log. Everything the game reports goes through here; tests read it
// through a LogCapture.
class Log
{
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    template <typename... Args> static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <typename... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Warning(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <typename... Args> static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }

    static void Write(LogLevel level, std::string_view message);

    // Quiet drops info lines from the console (warnings and errors still print); captures see everything.
    static void SetConsoleLevel(LogLevel minimum);
    // Nothing reaches the console (tools that report on their own, fuzz targets); captures still see it.
    static void SilenceConsole();
};

// Collects every log entry written while it lives (from any thread). Nested captures all see the entries.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    void Append(const LogEntry& entry);

    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
};

} // namespace Engine
