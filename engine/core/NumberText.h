#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// Number <-> text with "." as the decimal point whatever the user's locale, for configuration, save data
// and anything else that must read back the same on every device. Built on std::to_chars/from_chars, which
// never consult a locale.
class NumberText
{
public:
    // Shortest text that reads back to the same value ("0.1", "1e+20", "-0", "inf", "nan").
    static std::string Format(double value);
    static std::string Format(float value);

    // Exactly `decimals` digits after the point (none and no point for 0), rounded to nearest.
    static std::string FormatFixed(double value, int decimals);

    template <std::integral T> static std::string Format(T value)
    {
        char buffer[24];
        auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
        return std::string(buffer, end);
    }

    // Strict: the whole text must be one number: an optional sign ("+" or "-"), digits with an optional
    // "." fraction, an optional exponent. No white space, no thousands separators, no "," as the point, no
    // hexadecimal, no infinity or NaN, nothing out of the type's range.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);

    // Makes the C++ global locale and the C locale "C", so that no stream or printf anywhere in the program
    // picks up a "," decimal point from the user's environment. Call once at start-up, before other threads.
    static void ForceClassicLocale();
};

} // namespace Engine
