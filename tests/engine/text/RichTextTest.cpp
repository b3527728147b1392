/*
 * Checks how markup becomes styled runs, how malformed tags fall back to visible text, and how a
 * prefix of shown characters is cut for typing text out. No font or layout is involved, so the
 * expectations are plain strings and run fields.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

std::string Plain(std::string_view markup)
{
    return RichText::EncodeUtf8(RichText::PlainText(markup));
}

} // namespace

TEST(RichText, TagsStyleRunsAndAreNotCharacters)
{
    // The bold tag closes while the italic one is still open: tags need not nest, and "d" stays
    // italic only.
    auto runs = RichText::Parse("a<b>b<i>c</b>d</i><color=#FF000080>e</color><size=20>f</size>");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].Text, U"a");
    EXPECT_TRUE(runs[1].Bold && !runs[1].Italic);
    EXPECT_TRUE(runs[2].Bold && runs[2].Italic);
    EXPECT_TRUE(!runs[3].Bold && runs[3].Italic);
    ASSERT_TRUE(runs[4].TintColor.has_value());
    EXPECT_EQ(*runs[4].TintColor, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(runs[5].Size, 20.0f);
    // SourceIndex is a byte offset into the markup with its tags, not the number of the shown
    // character.
    EXPECT_EQ(
        runs[5].SourceIndex[0],
        static_cast<int>(std::string_view("a<b>b<i>c</b>d</i><color=#FF000080>e</color><size=20>").size()));
}

TEST(RichText, PlainTextOfOddMarkup)
{
    // The last literals are split before "a" because it is a hex digit and would otherwise join
    // the escape.
    struct Case
    {
        const char* Markup;
        const char* Shown;
    } cases[] = {
        {"<u>under</u>", "<u>under</u>"},                   // unknown tags show as written
        {"a</b>b</color>c", "abc"},                         // closing tags without opening are dropped
        {"<color=nonsense>x</color>", "<color=nonsense>x"}, // a bad colour is not a tag
        {"<size=abc>x", "<size=abc>x"},
        {"1 < 2 and 3 > 1", "1 < 2 and 3 > 1"},
        {"<b", "<b"}, // never closed
        {"<<b>x", "<x"},
        {"<color=red>r</color><color=ORANGE>o", "ro"},
        {"\xff"
         "a",
         "\xEF\xBF\xBD"
         "a"}, // invalid UTF-8 becomes U+FFFD
    };
    for (const auto& c : cases)
        EXPECT_EQ(Plain(c.Markup), c.Shown) << c.Markup;
}

TEST(RichText, NestedColoursRestoreTheOuterOne)
{
    auto runs = RichText::Parse("<color=red>a<color=#00FF00>b</color>c</color>d");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].TintColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[1].TintColor, (Color{0, 1, 0, 1}));
    EXPECT_EQ(runs[2].TintColor, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(runs[3].TintColor.has_value());
}

TEST(RichText, TypewriterPrefixNeverCutsATag)
{
    const std::string markup = "Hi <color=red>red</color> ok";
    struct Case
    {
        int Count;
        const char* Prefix;
    } cases[] = {
        {0, ""},
        {3, "Hi "},
        {4, "Hi <color=red>r"},
        {6, "Hi <color=red>red"},
        {7, "Hi <color=red>red</color> "},
        {99, "Hi <color=red>red</color> ok"},
    };
    for (const auto& c : cases)
    {
        // Counts cover shown characters only: 6 stops before the closing tag, 7 passes it to reach
        // the space. The full text shows 9.
        std::string prefix = RichText::PrefixWithCharacters(markup, c.Count);
        EXPECT_EQ(prefix, c.Prefix) << c.Count;
        EXPECT_EQ(RichText::CharacterCount(prefix), std::min(c.Count, 9));
    }
    // One character keeps all three of its UTF-8 bytes.
    EXPECT_EQ(RichText::PrefixWithCharacters("\xE6\x97\xA5\xE6\x9C\xAC", 1), "\xE6\x97\xA5");
}
