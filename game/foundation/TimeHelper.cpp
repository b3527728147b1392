#include "game/foundation/TimeHelper.h"

#include <fmt/format.h>

namespace Cindervault::Utils
{

namespace
{

std::string Part(int value, const char* unit)
{
    return value > 0 ? fmt::format("{}{}", value, unit) : std::string();
}

} // namespace

std::string TimeHelper::ToTimeFormat(int seconds)
{
    if (seconds <= 0)
        return {};
    const std::string days = Part(seconds / 86400, "d");
    const std::string hours = Part(seconds / 3600 % 24, "h");
    const std::string minutes = Part(seconds / 60 % 60, "min");
    const std::string secs = Part(seconds % 60, "sec");
    if (!days.empty())
        return days + " " + hours;
    if (!hours.empty())
        return hours + " " + minutes;
    if (!minutes.empty())
        return minutes + " " + secs;
    return secs;
}

} // namespace Cindervault::Utils
