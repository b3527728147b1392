#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Cindervault::Utils
{

// Large-number strings: decimal text with a magnitude suffix ("1.5K", "250", "3.02AA"), each suffix a factor
// of 1000. Number text is always written and read with "." as the decimal separator, whatever the locale.
// Text that does not read as a number (or carries a suffix outside the table) is logged and read as "0":
// a damaged save or table must not end the flow that touches it.
class BalanceConverterExtensions
{
public:
    static constexpr std::array<std::string_view, 19> Units = {"",   "K",  "M",  "B",  "T",  "AA", "AB",
                                                               "AC", "AD", "AE", "AF", "AG", "AH", "AI",
                                                               "AJ", "AK", "AL", "AM", "AN"};
    static constexpr int MaxUnitIndex = static_cast<int>(Units.size()) - 1;

    // Pins the C and C++ global locales to the classic one, so no third-party code sees a "," decimal point.
    static void SetGlobalCultureInfo();

    static std::string GetNumberPrefix(std::string_view number);
    static double GetNumberValue(std::string_view number);
    static double GetNumberIncludingPrefix(std::string_view number);
    static double GetNumberToPrefix(std::string_view number, std::string_view prefix);
    static void GetValueToMaxValueRelation(std::string_view value, std::string_view maxValue,
                                           std::string& maxPrefix, double& curToMaxNum, double& maxNum);

    static std::string ChangeNumberWithPrefix(std::string_view number, std::string_view numberToChange);
    static std::string GetPercent(std::string_view number, float percent);
    static std::string MultiplyNumberWithPrefix(std::string_view number, float multiplier);
    static double GetPercentOf(std::string_view number, std::string_view percentageNumber);

    // Whether the text reads as a large number (a finite decimal with a suffix from the table); says so
    // without logging, for checking outside input once.
    static bool IsReadable(std::string_view number);
    static bool IsNegative(std::string_view input);
    static bool IsEqualOrGreater(std::string_view number, std::string_view numberToCompareTo);
    static std::string CheckPrefix(std::string_view number);
    static std::string RoundNumberWithPrefix(std::string_view number, std::string_view format);

    // Index of a suffix in Units, -1 when it is not there.
    static int GetPrefixIndex(std::string_view prefix);
    // 1000^k in single precision, widened: exact up to k = 3, the nearest float above that.
    static double UnitFactor(int k);
    // The general 15-significant-digit text of a double, never in exponent notation (an "E" would read
    // as a suffix).
    static std::string FormatNumber(double value);
};

} // namespace Cindervault::Utils
