/*
 * Writes a duration in seconds as its highest non-zero unit followed by the next one down, each
 * worded by its unit format.
 */
#include "game/foundation/TimeHelper.h"

namespace Cindervault::Utils
{

namespace
{

std::string Part(int value, const std::string& unit)
{
    // A zero part becomes an empty string, which the caller reads as "this unit is not present".
    return value > 0 ? TimeHelper::FormatUnit(unit, value) : std::string();
}

} // namespace

std::string TimeHelper::FormatUnit(const std::string& unit, int value)
{
    // A plain replacement: a translated unit is outside input, and one with stray braces still reads.
    const std::string number = std::to_string(value);
    std::string text = unit;
    // The search resumes after the inserted number, so replaced text is not scanned again.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

std::string TimeHelper::ToTimeFormat(int seconds)
{
    return ToTimeFormat(seconds, Units{});
}

std::string TimeHelper::ToTimeFormat(int seconds, const Units& units)
{
    if (seconds <= 0)
        return {};
    // 7384 splits into 0 days, 2 hours, 3 minutes and 4 seconds and reads "2h 3min"; the seconds
    // are dropped.
    const std::string days = Part(seconds / 86400, units.Days);
    const std::string hours = Part(seconds / 3600 % 24, units.Hours);
    const std::string minutes = Part(seconds / 60 % 60, units.Minutes);
    const std::string secs = Part(seconds % 60, units.Seconds);
    if (!days.empty())
        return days + " " + hours;
    if (!hours.empty())
        return hours + " " + minutes;
    if (!minutes.empty())
        return minutes + " " + secs;
    return secs;
}

} // namespace Cindervault::Utils
