#pragma once

#include <string>

namespace Cindervault::Utils
{

class TimeHelper
{
public:
    // The two highest units of a duration: 90061 -> "1d 1h", 61 -> "1min 1sec". A lower unit of 0 leaves its
    // place blank ("1h "); 0 and negative durations give "".
    static std::string ToTimeFormat(int seconds);
};

} // namespace Cindervault::Utils
