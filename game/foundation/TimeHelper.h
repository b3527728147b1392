#pragma once

#include <string>

namespace Cindervault::Utils
{

class TimeHelper
{
public:
    // How each unit is written, "{0}" standing for the number; the player's language gives its own.
    struct Units
    {
        std::string Days = "{0}d";
        std::string Hours = "{0}h";
        std::string Minutes = "{0}min";
        std::string Seconds = "{0}sec";
    };

    // The two highest units of a duration: 90061 -> "1d 1h", 61 -> "1min 1sec". A lower unit of 0 leaves its
    // place blank ("1h "); 0 and negative durations give "".
    static std::string ToTimeFormat(int seconds);
    static std::string ToTimeFormat(int seconds, const Units& units);
    // One unit's text: its format with every "{0}" replaced by the value.
    static std::string FormatUnit(const std::string& unit, int value);
};

} // namespace Cindervault::Utils
