/*
 * Converts through std::to_chars and std::from_chars, with shared templates for the floating and
 * integer types. Failure shows in the result and not as an exception: parsing gives nullopt,
 * formatting an empty string. ForceClassicLocale stands apart, as the conversions here do not need
 * it; it serves code that does consult the locale.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

namespace Engine
{
namespace
{

template <typename T> std::string ToChars(T value)
{
    // Ample for the shortest form: a long double-precision case such as -2.2250738585072014e-308
    // takes 24 characters.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc())
        return {};
    return std::string(buffer, end);
}

// from_chars takes no leading "+"; strip one, but not in front of another sign, so "+-1" stays invalid.
std::string_view StripPlus(std::string_view text)
{
    // A lone "+" is left in place, and from_chars then refuses it.
    if (text.size() >= 2 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        return text.substr(1);
    return text;
}

// from_chars also reads "inf" and "nan"; the finiteness test refuses them.
template <typename T> std::optional<T> ParseFloating(std::string_view text)
{
    text = StripPlus(text);
    if (text.empty())
        return std::nullopt;
    T value{};
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // An end before the end of the text means something was left over: "1.5x" stops at the x and
    // is refused. "1e999" fails with a range error instead.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <typename T> std::optional<T> ParseInteger(std::string_view text)
{
    text = StripPlus(text);
    if (text.empty())
        return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The same whole-text rule refuses "3.0", which stops at the point; for int, "2147483648" is
    // one too large and gives a range error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string NumberText::Format(double value)
{
    return ToChars(value);
}

std::string NumberText::Format(float value)
{
    return ToChars(value);
}

std::string NumberText::FormatFixed(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    // Infinity and NaN have no digits to fix, so they come out as "inf" or "nan" whatever decimals
    // says.
    if (!std::isfinite(value))
        return ToChars(value);
    // The largest double has 309 integer digits; leave room for them, the sign, the point and the decimals.
    std::string text(static_cast<size_t>(decimals) + 320, '\0');
    auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    // Cuts off the unused part of the buffer: 2.5 with 2 decimals keeps the four characters
    // "2.50".
    text.resize(static_cast<size_t>(end - text.data()));
    return text;
}

std::optional<double> NumberText::ParseDouble(std::string_view text)
{
    return ParseFloating<double>(text);
}

std::optional<float> NumberText::ParseFloat(std::string_view text)
{
    return ParseFloating<float>(text);
}

std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text)
{
    return ParseInteger<std::int64_t>(text);
}

std::optional<int> NumberText::ParseInt(std::string_view text)
{
    return ParseInteger<int>(text);
}

void NumberText::ForceClassicLocale()
{
    // Streams that already exist keep the locale they were built with; only later ones pick this
    // up.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

} // namespace Engine
