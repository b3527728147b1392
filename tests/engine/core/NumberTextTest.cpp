/*
 * Checks that numbers turn into text and back the same way whatever the global locale is. A scoped
 * locale with a decimal comma provides the hostile setting, and its destructor puts the old one
 * back even when an assertion leaves the test early. The other tests cover exact round trips,
 * fixed decimals and the inputs that parsing must turn down with an empty optional.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <sstream>

using namespace Engine;

namespace
{

// A German-style numeric facet, so the test does not depend on which system locales are installed.
struct CommaDecimal : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds the byte value 3, not the digit character: groups of three digits, so
    // 1234.5 is streamed as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

class ScopedCommaLocale
{
public:
    // std::locale::global returns the locale it replaces, which _old keeps for the destructor. The
    // new locale owns the facet and deletes it, so nothing here frees it.
    ScopedCommaLocale() : _old(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {}
    ~ScopedCommaLocale() { std::locale::global(_old); }

private:
    std::locale _old;
};

} // namespace

TEST(NumberText, FormatsWithAPointUnderACommaLocale)
{
    ScopedCommaLocale comma;
    std::ostringstream stream;
    stream << 1234.5;
    ASSERT_EQ(stream.str(), "1.234,5") << "the facet must be in force for this test to mean anything";

    EXPECT_EQ(NumberText::Format(1234.5), "1234.5");
    EXPECT_EQ(NumberText::Format(0.1f), "0.1");
    EXPECT_EQ(NumberText::FormatFixed(2.675, 2), "2.67"); // 2.675 is 2.67499... as a double
    EXPECT_EQ(NumberText::ParseDouble("1234.5"), 1234.5);
    EXPECT_EQ(NumberText::ParseDouble("1234,5"), std::nullopt);
}

TEST(NumberText, ShortestTextReadsBackExactly)
{
    for (double v : {0.1, 1.0 / 3.0, -2.5e-300, 1e21, 123456789.125, std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::denorm_min(), -0.0})
    {
        auto text = NumberText::Format(v);
        ASSERT_EQ(text.find(','), std::string::npos) << text;
        auto back = NumberText::ParseDouble(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, v) << text;
        // -0.0 == 0.0 is true, so the comparison above cannot notice a lost minus sign.
        EXPECT_EQ(std::signbit(*back), std::signbit(v)) << text;
    }
    // 16777217 is 2^24 + 1, which a float cannot hold; the literal is already rounded to 16777216
    // before it is formatted.
    for (float v : {0.1f, 3.4028235e38f, 1e-45f, 16777217.0f})
        EXPECT_EQ(NumberText::ParseFloat(NumberText::Format(v)), v) << NumberText::Format(v);
}

TEST(NumberText, FixedDecimals)
{
    struct Case
    {
        double Value;
        int Decimals;
        const char* Text;
    };
    // -1.25 is exact in binary and lies halfway between -1.2 and -1.3; the even last digit wins. A
    // negative number of decimals acts as zero.
    for (auto c : {Case{1.5, 0, "2"}, Case{-1.25, 1, "-1.2"}, Case{3.0, 3, "3.000"},
                   Case{1e20, 1, "100000000000000000000.0"}, Case{0.000001, 2, "0.00"}, Case{7.0, -3, "7"}})
        EXPECT_EQ(NumberText::FormatFixed(c.Value, c.Decimals), c.Text) << c.Value;
    // The largest double has 309 digits before the point; the point and two decimals add 3.
    EXPECT_EQ(NumberText::FormatFixed(std::numeric_limits<double>::max(), 2).size(), 309u + 3u);
}

TEST(NumberText, ParsingIsStrict)
{
    struct Case
    {
        const char* Text;
        std::optional<double> Value;
    };
    // An empty optional means refused. One leading sign and a missing digit on one side of the
    // point are accepted; surrounding spaces, hex, infinities, NaN, trailing text and values too
    // large for a double are not.
    const Case cases[] = {
        {"42", 42},       {"-0.5", -0.5}, {"+3.25", 3.25}, {".5", 0.5},       {"5.", 5},     {"1e3", 1000},
        {"2.5E-1", 0.25}, {"", {}},       {" 1", {}},      {"1 ", {}},        {"1,5", {}},   {"1.2.3", {}},
        {"0x10", {}},     {"inf", {}},    {"nan", {}},     {"-infinity", {}}, {"+", {}},     {"+-1", {}},
        {"--1", {}},      {"1e", {}},     {"1e400", {}},   {"12abc", {}},     {"1_000", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::ParseDouble(c.Text), c.Value) << '"' << c.Text << '"';

    // 1e39 fits a double but lies above the float maximum of about 3.4e38, so the limit of the
    // target type has to apply.
    EXPECT_EQ(NumberText::ParseFloat("1e39"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(NumberText::ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt("+7"), 7);
    EXPECT_EQ(NumberText::ParseInt("7.0"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt(" 7"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(NumberText::Format(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(NumberText::Format(42u), "42");
}

TEST(NumberText, ForceClassicLocaleUndoesACommaLocale)
{
    ScopedCommaLocale comma;
    NumberText::ForceClassicLocale();
    std::ostringstream stream;
    stream << 1234.5;
    EXPECT_EQ(stream.str(), "1234.5");
    // The C library keeps a locale of its own beside the C++ global one, so snprintf and setlocale
    // are checked apart from the stream.
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.1f", 0.5);
    EXPECT_STREQ(buffer, "0.5");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}
