/*
 * Pins down the arithmetic on balance amounts kept as text, a number with an optional unit suffix
 * such as K, M or AN. Most tests run a table of inputs through one converter call and compare
 * exact text, so unit choice, trailing zeros and rounding are all part of the contract. Each unit
 * is 1000 times the one before it, and the factors come from single-precision powers, which
 * explains the odd digits near 1T. Text that cannot be read counts as zero and logs an error,
 * which the last test counts call by call.
 */
#include "game/foundation/BalanceConverterExtensions.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>

using Cindervault::Utils::BalanceConverterExtensions;
using Engine::LogCapture;
using Engine::LogLevel;

namespace
{

struct TextCase
{
    const char* Input;
    const char* Expected;
};

// Expected is compared as exact text, so "1K" and "1000" would be different results even though
// they are the same amount.
struct PairCase
{
    const char* Left;
    const char* Right;
    const char* Expected;
};

TEST(BalanceConverterTest, AdditionAndSubtraction)
{
    // Sums take the largest fitting unit and never drop below zero: 1K plus -1500 gives "0", not
    // "-500". Operand order can show in the text: 5 plus 1T is written in B, while 1T plus 5 stays
    // in T. AN is the top unit here, so 1AN plus 999AN stays "1000AN".
    const PairCase cases[] = {
        {"999.5", "0.5", "1K"},         {"1.5K", "-1K", "500"}, {"1K", "-1500", "0"},
        {"5", "1T", "999.999995909B"}, // the single-precision 1000^4 is 999999995904
        {"1T", "5", "1.000000000005T"}, {"250", "250", "500"},  {"999M", "1M", "1B"},
        {"1AN", "999AN", "1000AN"},     {"1.5K", "0", "1.5K"},  {"0", "0", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BalanceConverterExtensions::ChangeNumberWithPrefix(c.Left, c.Right), c.Expected)
            << c.Left << " + " << c.Right;
}

TEST(BalanceConverterTest, Normalisation)
{
    // An amount moves to the unit that puts it between 1 and 1000, so 0.0005M becomes 500 and
    // 1000AM becomes 1AN. Text already in the right unit comes back unchanged, which is why
    // "1.50K" keeps its trailing zero. Fractions below 1 with no suffix stay as they are, commas
    // are read as digit grouping, and negatives become "0".
    const TextCase cases[] = {
        {"1500", "1.5K"},   {"0.5K", "500"},   {"0.001", "0.001"}, {"1500AN", "1500AN"},
        {"1.50K", "1.50K"}, {"-5", "0"},       {"0", "0"},         {"2500000", "2.5M"},
        {"0.0005M", "500"}, {"1000AM", "1AN"}, {"0.25", "0.25"},   {"1,500", "1.5K"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BalanceConverterExtensions::CheckPrefix(c.Input), c.Expected) << c.Input;
}

TEST(BalanceConverterTest, PercentAndMultiply)
{
    EXPECT_EQ(BalanceConverterExtensions::GetPercent("1K", 50), "500");
    EXPECT_EQ(BalanceConverterExtensions::GetPercent("200", 50), "100");
    // 10 / 100 in single precision is a hair above 0.1.
    EXPECT_EQ(BalanceConverterExtensions::GetPercent("100", 10), "10.0000001490116");
    EXPECT_EQ(BalanceConverterExtensions::MultiplyNumberWithPrefix("1.5K", 2), "3K");
    EXPECT_EQ(BalanceConverterExtensions::MultiplyNumberWithPrefix("600", 2), "1.2K");
    // A negative product is cut to zero, as in addition.
    EXPECT_EQ(BalanceConverterExtensions::MultiplyNumberWithPrefix("10", -1), "0");

    // The base comes first: 500 is 50 % of 1K, and 50 is 25 % of 200.
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetPercentOf("1K", "500"), 50);
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetPercentOf("200", "50"), 25);
    EXPECT_EQ(BalanceConverterExtensions::GetPercentOf("0", "50"), 0)
        << "a zero base is 0 %, not a division by 0";
    EXPECT_EQ(BalanceConverterExtensions::GetPercentOf("0K", "50"), 0);
}

TEST(BalanceConverterTest, Comparison)
{
    // Amounts compare by value across units, so 999 equals 0.999K and the call is true. Unlike the
    // sums, negatives are not cut to zero here: -1K is below -999, and -5 is below 0.
    const struct
    {
        const char* Left;
        const char* Right;
        bool Expected;
    } cases[] = {
        {"1K", "999", true},     {"999", "1K", false},   {"1K", "1K", true},     {"1500", "1K", true},
        {"999", "0.999K", true}, {"0.5K", "501", false}, {"1.5K", "1500", true}, {"2M", "1999K", true},
        {"0", "-5", true},       {"-5", "0", false},     {"-5", "-10", true},    {"-1K", "-999", false},
        {"-5", "-5", true},      {"1AN", "999AM", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BalanceConverterExtensions::IsEqualOrGreater(c.Left, c.Right), c.Expected)
            << c.Left << " >= " << c.Right;
}

TEST(BalanceConverterTest, DisplayRounding)
{
    // Amounts with a suffix are rounded to the format, halves away from zero, so 2.5K becomes 3K.
    // The unit is not chosen again afterwards, hence "1000K" for 999.999K. Amounts without a
    // suffix are rounded up to a whole number whatever the format says: 12.01 gives 13, -3.5 gives
    // -3, and -0.5 gives "0" with no minus sign. "0.##" drops trailing zeros, while "0.00" keeps
    // them.
    const struct
    {
        const char* Input;
        const char* Format;
        const char* Expected;
    } cases[] = {
        {"0", "0.##", "0"},
        {"1.2345K", "0.##", "1.23K"},
        {"2.50M", "0.##", "2.5M"},
        {"1.005K", "0.##", "1.01K"}, // the 7-digit form 1.005000 rounds half away from zero
        {"2.5K", "0", "3K"},
        {"3.5K", "0", "4K"},
        {"1.999K", "0.##", "2K"},
        {"999.999K", "0.##", "1000K"},
        {"-1.234K", "0.##", "-1.23K"},
        {"12.01", "0.##", "13"},
        {"-3.5", "0.##", "-3"},
        {"-0.5", "0", "0"},
        {"250", "0", "250"},
        {"1.5K", "0.00", "1.50K"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BalanceConverterExtensions::RoundNumberWithPrefix(c.Input, c.Format), c.Expected)
            << c.Input << " as " << c.Format;
}

TEST(BalanceConverterTest, ReadingParts)
{
    EXPECT_EQ(BalanceConverterExtensions::GetNumberPrefix("3.02AA"), "AA");
    EXPECT_EQ(BalanceConverterExtensions::GetNumberPrefix("250"), "");
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetNumberValue("3.02AA"), 3.02);
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetNumberIncludingPrefix("1.5K"), 1500);
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetNumberIncludingPrefix("1T"), 999999995904.0);
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetNumberToPrefix("1500", "K"), 1.5);
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetNumberToPrefix("2M", "K"), 2000);
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetNumberToPrefix("2M", "M"), 2);

    std::string maxPrefix;
    double current = 0;
    double max = 0;
    // Both numbers come back in the unit of the maximum: 500 against 2K is 0.5 against 2, with "K"
    // returned as the shared suffix.
    BalanceConverterExtensions::GetValueToMaxValueRelation("500", "2K", maxPrefix, current, max);
    EXPECT_EQ(maxPrefix, "K");
    EXPECT_DOUBLE_EQ(current, 0.5);
    EXPECT_DOUBLE_EQ(max, 2);

    EXPECT_TRUE(BalanceConverterExtensions::IsNegative("  -3K"));
    EXPECT_FALSE(BalanceConverterExtensions::IsNegative("3K"));
    EXPECT_FALSE(BalanceConverterExtensions::IsNegative(""));
}

TEST(BalanceConverterTest, FactorsAreSinglePrecision)
{
    EXPECT_EQ(BalanceConverterExtensions::UnitFactor(0), 1.0);
    EXPECT_EQ(BalanceConverterExtensions::UnitFactor(3), 1e9);
    EXPECT_EQ(BalanceConverterExtensions::UnitFactor(4), 999999995904.0);
    EXPECT_EQ(BalanceConverterExtensions::UnitFactor(4), static_cast<double>(1e12f));
    // 1000^12 is 1e36 and still fits a float, whose limit is about 3.4e38. The next power does
    // not, so the larger factors need the range of a double.
    EXPECT_EQ(BalanceConverterExtensions::UnitFactor(12), static_cast<double>(1e36f));
    EXPECT_TRUE(std::isfinite(BalanceConverterExtensions::UnitFactor(18))) << "float 1000^13 would overflow";
}

// An exponent's "E" would read back as a suffix, so no number text may ever carry one.
TEST(BalanceConverterTest, NumberTextNeverUsesExponents)
{
    // Whole digits are written out in full, while binary noise is rounded away: 0.1 + 0.2 is
    // stored as 0.30000000000000004 and must read "0.3".
    const struct
    {
        double Value;
        const char* Expected;
    } cases[] = {
        {1e15, "1000000000000000"}, {1.5e20, "150000000000000000000"}, {0.000001, "0.000001"},
        {1.25e-7, "0.000000125"},   {123456.789, "123456.789"},        {-2.5e16, "-25000000000000000"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BalanceConverterExtensions::FormatNumber(c.Value), c.Expected) << c.Value;

    EXPECT_EQ(BalanceConverterExtensions::ChangeNumberWithPrefix("1AN", "1AN"), "2AN");
    EXPECT_EQ(BalanceConverterExtensions::MultiplyNumberWithPrefix("900AN", 1e6f), "900000000AN");
    // The expected text is computed, not typed in, because the factor of AN is not an exact power
    // of ten. At about 1e54 the added 1 is far below the precision of a double and vanishes.
    EXPECT_EQ(BalanceConverterExtensions::ChangeNumberWithPrefix("1", "1AN"),
              BalanceConverterExtensions::CheckPrefix(
                  BalanceConverterExtensions::FormatNumber(1 + BalanceConverterExtensions::UnitFactor(18))));
    // Normalising can cross several units at once: 0.00000001 of AE is 10 of AB, three units
    // lower.
    EXPECT_EQ(BalanceConverterExtensions::CheckPrefix("0.00000001AE"), "10AB");
}

TEST(BalanceConverterTest, UnreadableOperandsAreLoggedAndReadAsZero)
{
    const char* unreadable[] = {"", "abc", "K", "1.2.3", "1ZZ", "1e5", "--1", "nan", "1 000"};
    for (const char* text : unreadable)
    {
        // A new capture for each text starts the count at zero, so the two calls must log one
        // error each.
        LogCapture capture;
        EXPECT_EQ(BalanceConverterExtensions::ChangeNumberWithPrefix("5", text), "5") << text;
        EXPECT_EQ(BalanceConverterExtensions::ChangeNumberWithPrefix(text, "5"), "5") << text;
        EXPECT_EQ(capture.Count(LogLevel::Error), 2u) << text;
    }

    LogCapture capture;
    EXPECT_EQ(BalanceConverterExtensions::CheckPrefix("garbage"), "0");
    EXPECT_EQ(BalanceConverterExtensions::RoundNumberWithPrefix("", "0.##"), "0");
    EXPECT_TRUE(BalanceConverterExtensions::IsEqualOrGreater("5", "oops"));
    EXPECT_DOUBLE_EQ(BalanceConverterExtensions::GetNumberValue("-"), 0);
    // One error for each of the four calls above, whichever method did the reading.
    EXPECT_EQ(capture.Count(LogLevel::Error), 4u);
}

} // namespace
