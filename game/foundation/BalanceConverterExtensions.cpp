/*
 * Does arithmetic, comparison and display rounding on large numbers kept as text, a decimal value
 * followed by a letter suffix that stands for a power of 1000. Text is split into suffix, unit
 * index and value; operands are brought to one unit, computed as doubles and written back as text.
 * Results that are stored again pass through CheckPrefix, which moves them to the fitting unit and
 * turns zero and negatives into "0". Unreadable input is logged and counts as 0, so callers that
 * must tell it from a real zero ask IsReadable first. Apart from a constant table of unit factors,
 * no state is kept between calls.
 */
#include "game/foundation/BalanceConverterExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace Cindervault::Utils
{
namespace
{

// The amount is Value times 1000 to the power Index, and Prefix is the suffix as written. The
// defaults form a plain zero, which is what Read hands out for unreadable text.
struct ParsedNumber
{
    std::string Prefix;
    int Index = 0;
    double Value = 0;
};

// Tests ASCII ranges directly instead of std::isalpha, so neither the locale nor a negative char
// can change the answer.
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Skips everything before the first letter, so the suffix is found wherever it stands. Text
// without letters gives an empty view. The result points into the argument's characters and must
// not outlive them.
std::string_view FirstLetterRun(std::string_view text)
{
    size_t start = 0;
    while (start < text.size() && !IsAsciiLetter(text[start]))
        ++start;
    size_t end = start;
    while (end < text.size() && IsAsciiLetter(text[end]))
        ++end;
    return text.substr(start, end - start);
}

std::string RemoveAll(std::string_view text, std::string_view part)
{
    std::string result;
    result.reserve(text.size());
    size_t pos = 0;
    while (true)
    {
        // An empty part would be found at every position without moving pos forward, so the loop
        // would not end; it is treated as not found and the text is copied whole.
        size_t found = part.empty() ? std::string_view::npos : text.find(part, pos);
        if (found == std::string_view::npos)
        {
            result.append(text.substr(pos));
            return result;
        }
        result.append(text.substr(pos, found - pos));
        pos = found + part.size();
    }
}

// Culture-fixed number text: blanks around, an optional sign, digits with "," group separators, an optional
// "." and fraction. Exponents are refused on purpose: their "E" is a suffix in these strings. Gives the text
// in the form std::from_chars takes.
std::optional<std::string> CleanNumberText(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);

    std::string cleaned;
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    {
        // A plus sign is accepted but dropped, because std::from_chars refuses a leading one.
        if (text[i] == '-')
            cleaned.push_back('-');
        ++i;
    }
    bool sawDigit = false;
    bool sawPoint = false;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c >= '0' && c <= '9')
        {
            sawDigit = true;
            cleaned.push_back(c);
        }
        else if (c == '.' && !sawPoint)
        {
            sawPoint = true;
            cleaned.push_back(c);
        }
        else if (c == ',' && sawDigit && !sawPoint)
            continue;
        else
            return std::nullopt;
    }
    // Refuses blank text, a lone sign and a lone point.
    if (!sawDigit)
        return std::nullopt;
    return cleaned;
}

// Succeeds only when the whole cleaned text is consumed and fits T. A magnitude too large for
// float can therefore fail here as float and still parse as double.
template <typename T> std::optional<T> ParsePlain(std::string_view text)
{
    auto cleaned = CleanNumberText(text);
    if (!cleaned)
        return std::nullopt;
    T value{};
    const char* first = cleaned->data();
    const char* last = first + cleaned->size();
    auto [ptr, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

void LogUnreadable(std::string_view text)
{
    Engine::Log::Error("[BalanceConverterExtensions] \"{}\" is not a large number; it is read as 0", text);
}

// The suffix and numeric part of a large-number string; none for unreadable text.
std::optional<ParsedNumber> TryRead(std::string_view text)
{
    const std::string_view prefix = FirstLetterRun(text);
    const int index = BalanceConverterExtensions::GetPrefixIndex(prefix);
    // All copies of the suffix are removed, so "1K2K" leaves "12". A different second run of
    // letters stays behind and makes the parse fail, as in "1K2M".
    auto value = ParsePlain<double>(RemoveAll(text, prefix));
    if (index < 0 || !value || !std::isfinite(*value))
        return std::nullopt;
    return ParsedNumber{std::string(prefix), index, *value};
}

// Unreadable text is logged and read as "0".
ParsedNumber Read(std::string_view text)
{
    if (auto parsed = TryRead(text))
        return *parsed;
    LogUnreadable(text);
    return {};
}

// Re-expresses a value in another unit without changing the amount: 1500 at index 0 becomes 1.5 at
// index 1, and 2 at index 2 becomes 2000 at index 1. The gap passed to UnitFactor is kept positive
// by choosing between division and multiplication.
double InUnit(const ParsedNumber& number, int targetIndex)
{
    if (targetIndex > number.Index)
        return number.Value / BalanceConverterExtensions::UnitFactor(targetIndex - number.Index);
    if (targetIndex < number.Index)
        return number.Value * BalanceConverterExtensions::UnitFactor(number.Index - targetIndex);
    return number.Value;
}

// Joins value and suffix as they are, so the result may be out of range for its unit, such as 1500
// with a suffix; callers pass it to CheckPrefix.
std::string WithSuffix(double value, std::string_view prefix)
{
    return BalanceConverterExtensions::FormatNumber(value) + std::string(prefix);
}

// Decimal digits of a value with a decimal exponent: value = 0.d1d2d3... x 10^PointPosition.
struct DecimalDigits
{
    bool Negative = false;
    std::string Digits;
    int PointPosition = 0;
};

// Rounds to the given count of significant digits and splits the scientific text. For 1234.5 and 7
// digits, "1.234500e+03" gives Digits "1234500" and PointPosition 4. The value must be finite,
// since the text of an infinity has no exponent to find; both callers are reached only with finite
// values.
DecimalDigits ScientificDigits(double value, int significantDigits)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      significantDigits - 1);
    DecimalDigits result;
    if (error != std::errc())
        return result;
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    if (!text.empty() && text.front() == '-')
    {
        result.Negative = true;
        text.remove_prefix(1);
    }
    const size_t e = text.find('e');
    int exponent = 0;
    // std::from_chars reads a minus but not a plus, so the exponent's plus sign is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    for (char c : text.substr(0, e))
        if (c != '.')
            result.Digits.push_back(c);
    // Scientific form has one digit before the point, while PointPosition counts from before the
    // first digit, hence the added 1.
    result.PointPosition = exponent + 1;
    return result;
}

// Writes the digits without an exponent, which CleanNumberText could not read back. Digits "15"
// give "0.015" at position -1, "1.5" at 1 and "1500" at 4.
std::string PlainText(const DecimalDigits& number)
{
    std::string digits = number.Digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string result = number.Negative ? "-" : "";
    const int point = number.PointPosition;
    if (point <= 0)
        result += "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    else if (point >= static_cast<int>(digits.size()))
        result += digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    else
        result +=
            digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    return result;
}

// Decimals up to MinDecimals are shown even when zero; those from there to MaxDecimals appear only
// when needed.
struct CustomFormat
{
    int MinDecimals = 0;
    int MaxDecimals = 0;
};

// Accepts "0" and "#" with one optional point: "0.0#" gives a minimum of 1 and a maximum of 2. The
// integral part must be present, but its length has no effect, so "00" does not pad. A "0" after a
// "#" in the decimals is refused.
std::optional<CustomFormat> ParseCustomFormat(std::string_view format)
{
    CustomFormat result;
    const size_t point = format.find('.');
    const std::string_view integral = format.substr(0, point);
    if (integral.empty() || integral.find_first_not_of("0#") != std::string_view::npos)
        return std::nullopt;
    if (point == std::string_view::npos)
        return result;
    bool optionalStarted = false;
    for (char c : format.substr(point + 1))
    {
        if (c == '0' && !optionalStarted)
            ++result.MinDecimals;
        else if (c == '#')
            optionalStarted = true;
        else
            return std::nullopt;
        ++result.MaxDecimals;
    }
    return result;
}

// Custom numeric formatting of a float as the display does it: the float rounded to 7 significant digits
// first, then rounding to the format's decimals with halves away from zero.
std::string FormatFloatCustom(float value, const CustomFormat& format)
{
    if (value == 0)
        return format.MinDecimals > 0 ? "0." + std::string(static_cast<size_t>(format.MinDecimals), '0')
                                      : "0";
    // Rounding to 7 digits first hides the float's binary error: 1.005f is stored slightly below
    // 1.005, yet becomes "1005000" here and shows as "1.01" with two decimals.
    const DecimalDigits number = ScientificDigits(static_cast<double>(value), 7);
    std::string integral;
    std::string fraction;
    if (number.PointPosition <= 0)
    {
        integral = "0";
        fraction = std::string(static_cast<size_t>(-number.PointPosition), '0') + number.Digits;
    }
    else if (number.PointPosition >= static_cast<int>(number.Digits.size()))
        integral = number.Digits +
                   std::string(static_cast<size_t>(number.PointPosition) - number.Digits.size(), '0');
    else
    {
        integral = number.Digits.substr(0, static_cast<size_t>(number.PointPosition));
        fraction = number.Digits.substr(static_cast<size_t>(number.PointPosition));
    }

    const size_t keep = static_cast<size_t>(format.MaxDecimals);
    // The first dropped digit alone decides the rounding, and it must be read before the resize
    // cuts it off.
    bool roundUp = fraction.size() > keep && fraction[keep] >= '5';
    if (fraction.size() > keep)
        fraction.resize(keep);
    // Carries the rounding leftwards through nines, first in the fraction and then in the integral
    // part. With two decimals 9.996 goes from "9" and "99" to "0" and "00" with the carry still
    // set, and the inserted 1 makes it "10".
    for (size_t i = fraction.size(); roundUp && i > 0; --i)
    {
        if (fraction[i - 1] == '9')
            fraction[i - 1] = '0';
        else
        {
            ++fraction[i - 1];
            roundUp = false;
        }
    }
    for (size_t i = integral.size(); roundUp && i > 0; --i)
    {
        if (integral[i - 1] == '9')
            integral[i - 1] = '0';
        else
        {
            ++integral[i - 1];
            roundUp = false;
        }
    }
    if (roundUp)
        integral.insert(integral.begin(), '1');

    while (fraction.size() > static_cast<size_t>(format.MinDecimals) && fraction.back() == '0')
        fraction.pop_back();
    // Checked after rounding, so that a small negative such as -0.001 with two decimals shows as
    // "0" and not "-0".
    const bool allZero = integral.find_first_not_of('0') == std::string::npos &&
                         fraction.find_first_not_of('0') == std::string::npos;
    std::string result = number.Negative && !allZero ? "-" : "";
    result += integral;
    if (!fraction.empty())
        result += "." + fraction;
    return result;
}

} // namespace

// The number conversions here use std::from_chars, std::to_chars and fmt without its locale
// option, so their results do not depend on this call.
void BalanceConverterExtensions::SetGlobalCultureInfo()
{
    Engine::NumberText::ForceClassicLocale();
}

// The position in Units is the power of 1000 the suffix stands for. The match is exact and
// case-sensitive, and -1 means an unknown suffix.
int BalanceConverterExtensions::GetPrefixIndex(std::string_view prefix)
{
    for (size_t i = 0; i < Units.size(); ++i)
        if (Units[i] == prefix)
            return static_cast<int>(i);
    return -1;
}

// Gives 1000 to the power k, and 1 for zero or negative k. Table entries are rounded to float
// before widening, so a gap of 4 gives 999999995904 rather than 1e12; exact doubles would change
// existing results.
double BalanceConverterExtensions::UnitFactor(int k)
{
    // Beyond 1000^12 a float overflows; those unit gaps get the double power instead.
    static const auto table = []
    {
        std::array<double, 13> factors{};
        for (int i = 0; i < 13; ++i)
        {
            const std::string text = "1e" + std::to_string(3 * i);
            float factor = 0;
            std::from_chars(text.data(), text.data() + text.size(), factor);
            factors[static_cast<size_t>(i)] = static_cast<double>(factor);
        }
        return factors;
    }();
    if (k <= 0)
        return 1.0;
    if (k < static_cast<int>(table.size()))
        return table[static_cast<size_t>(k)];
    return std::pow(1000.0, k);
}

// Writes up to 15 significant digits, which drops binary noise: 0.1 + 0.2 gives "0.3". When the
// general form picks an exponent, as for 1e20, the digits are laid out in full instead, because an
// "e" would be taken for a suffix on the next read.
std::string BalanceConverterExtensions::FormatNumber(double value)
{
    if (!std::isfinite(value))
    {
        Engine::Log::Error("[BalanceConverterExtensions] a result is not finite; it is written as 0");
        return "0";
    }
    if (value == 0)
        return "0";
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string_view text(buffer, error == std::errc() ? static_cast<size_t>(end - buffer) : 0);
    if (!text.empty() && text.find('e') == std::string_view::npos)
        return std::string(text);
    return PlainText(ScientificDigits(value, 15));
}

// Returns the letters as found, without checking that they are a known suffix.
std::string BalanceConverterExtensions::GetNumberPrefix(std::string_view number)
{
    return std::string(FirstLetterRun(number));
}

double BalanceConverterExtensions::GetNumberValue(std::string_view number)
{
    return Read(number).Value;
}

// Expands the value to plain units, so "1.5K" gives 1500.
double BalanceConverterExtensions::GetNumberIncludingPrefix(std::string_view number)
{
    const ParsedNumber parsed = Read(number);
    return parsed.Value * UnitFactor(parsed.Index);
}

double BalanceConverterExtensions::GetNumberToPrefix(std::string_view number, std::string_view prefix)
{
    int target = GetPrefixIndex(prefix);
    if (target < 0)
    {
        Engine::Log::Error("[BalanceConverterExtensions] unknown suffix \"{}\"; no unit is used", prefix);
        target = 0;
    }
    return InUnit(Read(number), target);
}

// Puts both numbers in the maximum's unit so they can be shown side by side: "500" of "2K" gives
// suffix "K", current 0.5 and maximum 2. An unreadable maximum gives an empty suffix and 0.
void BalanceConverterExtensions::GetValueToMaxValueRelation(std::string_view value, std::string_view maxValue,
                                                            std::string& maxPrefix, double& curToMaxNum,
                                                            double& maxNum)
{
    const ParsedNumber max = Read(maxValue);
    maxPrefix = max.Prefix;
    curToMaxNum = InUnit(Read(value), max.Index);
    maxNum = max.Value;
}

// Adds in the first number's unit and then normalises: "1.5K" and "-600" give 0.9 of a K, which
// becomes "900". A sum of zero or less ends as "0", so a subtraction cannot go below zero.
std::string BalanceConverterExtensions::ChangeNumberWithPrefix(std::string_view number,
                                                               std::string_view numberToChange)
{
    const ParsedNumber base = Read(number);
    const ParsedNumber change = Read(numberToChange);
    return CheckPrefix(WithSuffix(base.Value + InUnit(change, base.Index), base.Prefix));
}

std::string BalanceConverterExtensions::GetPercent(std::string_view number, float percent)
{
    const ParsedNumber base = Read(number);
    const float factor = percent / 100.0f;
    return CheckPrefix(WithSuffix(base.Value * static_cast<double>(factor), base.Prefix));
}

std::string BalanceConverterExtensions::MultiplyNumberWithPrefix(std::string_view number, float multiplier)
{
    const ParsedNumber base = Read(number);
    return CheckPrefix(WithSuffix(base.Value * static_cast<double>(multiplier), base.Prefix));
}

// The first argument is the whole and the second the part: "2K" and "500" give 25. A zero or
// unreadable whole gives 0 instead of a division by zero.
double BalanceConverterExtensions::GetPercentOf(std::string_view number, std::string_view percentageNumber)
{
    const ParsedNumber base = Read(number);
    if (base.Value == 0)
        return 0;
    return 100.0 * InUnit(Read(percentageNumber), base.Index) / base.Value;
}

bool BalanceConverterExtensions::IsReadable(std::string_view number)
{
    return TryRead(number).has_value();
}

// Looks only at the first non-blank character and does not parse, so "-0" and unreadable text that
// starts with a minus also count as negative.
bool BalanceConverterExtensions::IsNegative(std::string_view input)
{
    size_t i = 0;
    while (i < input.size() && IsBlank(input[i]))
        ++i;
    return i < input.size() && input[i] == '-';
}

bool BalanceConverterExtensions::IsEqualOrGreater(std::string_view number, std::string_view numberToCompareTo)
{
    // Suffixes decide before values only on normalised magnitudes ("1500" is "1.5K"); the sign is compared
    // first because normalisation turns every negative into "0".
    const ParsedNumber left = Read(number);
    const ParsedNumber right = Read(numberToCompareTo);
    const bool leftNegative = left.Value < 0;
    const bool rightNegative = right.Value < 0;
    if (leftNegative != rightNegative)
        return rightNegative;
    const ParsedNumber a = Read(CheckPrefix(WithSuffix(std::fabs(left.Value), left.Prefix)));
    const ParsedNumber b = Read(CheckPrefix(WithSuffix(std::fabs(right.Value), right.Prefix)));
    const bool magnitudeGreaterOrEqual = a.Index != b.Index ? a.Index > b.Index : a.Value >= b.Value;
    const bool magnitudeEqual = a.Index == b.Index && a.Value == b.Value;
    // Between two negatives the smaller magnitude is the greater number: "-1K" against "-2K" is
    // true because 1 is less than 2.
    return leftNegative ? (!magnitudeGreaterOrEqual || magnitudeEqual) : magnitudeGreaterOrEqual;
}

// Steps through the units until the value is at least 1 and below 1000: "1500000" becomes 1500 and
// then 1.5, two units up. The lowest unit keeps values below 1 and the highest keeps values of
// 1000 and more, having no neighbour to move to. Text already in range is returned exactly as
// given.
std::string BalanceConverterExtensions::CheckPrefix(std::string_view number)
{
    std::string text(number);
    // Each pass moves one unit and never back, so the unit count bounds the loop; the cap is a guard only.
    for (int pass = 0; pass <= 2 * static_cast<int>(Units.size()); ++pass)
    {
        const ParsedNumber parsed = Read(text);
        if (parsed.Value <= 0)
            return "0";
        if (parsed.Value >= 1000 && parsed.Index < MaxUnitIndex)
            text = WithSuffix(parsed.Value / 1000, Units[static_cast<size_t>(parsed.Index + 1)]);
        else if (parsed.Value < 1 && parsed.Index >= 1)
            text = WithSuffix(parsed.Value * 1000, Units[static_cast<size_t>(parsed.Index - 1)]);
        else
            return text;
    }
    return text;
}

// Makes display text only and keeps the unit it is given. With a suffix the value follows the
// format; without one the format is ignored and the value is rounded up, so "12.1" gives "13".
std::string BalanceConverterExtensions::RoundNumberWithPrefix(std::string_view number,
                                                              std::string_view format)
{
    const std::string_view prefix = FirstLetterRun(number);
    const int index = GetPrefixIndex(prefix);
    const auto value = ParsePlain<float>(RemoveAll(number, prefix));
    if (index < 0 || !value || !std::isfinite(*value))
    {
        LogUnreadable(number);
        return "0";
    }
    if (!prefix.empty())
    {
        auto custom = ParseCustomFormat(format);
        if (!custom)
        {
            Engine::Log::Error("[BalanceConverterExtensions] unsupported display format \"{}\"", format);
            // Falls back to the equivalent of "0.##", so a bad format still shows a number.
            custom = CustomFormat{0, 2};
        }
        return FormatFloatCustom(*value, *custom) + std::string(prefix);
    }
    const double ceiling = static_cast<double>(std::ceil(*value));
    // The ceiling of a value such as -0.5 is negative zero, which would print as "-0".
    if (ceiling == 0)
        return "0";
    return fmt::format("{:.0f}", ceiling);
}

} // namespace Cindervault::Utils
