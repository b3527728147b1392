/*
 * Checks line breaking, alignment, automatic sizing, truncation and glyph placement in the text
 * layout. Markup goes through RichText::Parse and then TextLayout::Layout with a font whose
 * measures are simple constants, so every expected position can be worked out by hand. The
 * fixture's settings are shared by the runs within a test, and each test changes them before
 * calling Run. The last test uses a font of its own with fractional advances, to tell exact pen
 * positions from snapped quads.
 */
#include "engine/text/TextLayout.h"

#include "../ui/FakeFontProvider.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace
{

// With the fake font at size 20 every glyph is 10 px wide and every line 20 px high.
struct TextLayoutFixture : ::testing::Test
{
    TestSupport::FakeFontProvider fonts;
    TextLayoutSettings settings;
    TextLayoutFixture() { settings.FontSize = 20; }

    TextLayoutResult Run(std::string_view markup)
    {
        return TextLayout::Layout(RichText::Parse(markup), settings, fonts);
    }

    // Lines store ranges into the flat character array. Reading a range back includes trailing
    // spaces and newlines, which is why the expected lines contain them.
    static std::u32string LineText(const TextLayoutResult& r, size_t line)
    {
        std::u32string s;
        const LineInfo& l = r.Lines[line];
        for (int i = l.FirstCharacter; i < l.FirstCharacter + l.CharacterCount; ++i)
            s.push_back(r.Characters[i].CodePoint);
        return s;
    }
};

} // namespace

TEST_F(TextLayoutFixture, WrapsOnSpacesAndBreaksLongWordsAndCjkAnywhere)
{
    // Six glyphs a line. "ab cd " fills it exactly and the space stays at the end of its line, so
    // "ef" starts the next one without it.
    settings.BoxSize = {60, 0};
    struct Case
    {
        const char* Markup;
        std::vector<std::u32string> Lines;
    } cases[] = {
        {"ab cd ef", {U"ab cd ", U"ef"}},
        {"abcdefgh", {U"abcdef", U"gh"}},
        {"a\n\nb", {U"a\n", U"\n", U"b"}},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5",
         {U"日本語日本語", U"日"}},
        {"ab \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5", {U"ab 日本語", U"日"}},
        // Korean wraps at its spaces, never inside a word that fits on a line.
        {"한국 빼앗았다", {U"한국 ", U"빼앗았다"}},
        {"빼앗았다빼앗았다", {U"빼앗았다빼앗", U"았다"}},
    };
    for (const auto& c : cases)
    {
        auto r = Run(c.Markup);
        // Asserted and not just expected, because the loop below indexes r.Lines by the expected
        // count.
        ASSERT_EQ(r.Lines.size(), c.Lines.size()) << c.Markup;
        for (size_t l = 0; l < c.Lines.size(); ++l)
            EXPECT_EQ(LineText(r, l), c.Lines[l]) << c.Markup << " line " << l;
    }
}

TEST_F(TextLayoutFixture, AlignmentPlacesLinesInTheBox)
{
    settings.BoxSize = {100, 100};
    struct Case
    {
        TextAlignment Align;
        Vec2 FirstGlyphTopLeft;
    } cases[] = {
        {TextAlignment::TopLeft, {0, 2}},  // baseline 16, glyph top 14 above it
        {TextAlignment::Center, {40, 42}}, // 20 px of text centred in 100 x 100
        {TextAlignment::BottomRight, {80, 82}},
    };
    for (const auto& c : cases)
    {
        settings.Alignment = c.Align;
        auto r = Run("ab");
        // Vertices[0] is the top left corner. For the centred case the line's top is (100 - 20) /
        // 2 = 40, and the glyph starts 16 - 14 = 2 below it.
        EXPECT_FLOAT_EQ(r.Characters[0].Vertices[0].X, c.FirstGlyphTopLeft.X) << static_cast<int>(c.Align);
        EXPECT_FLOAT_EQ(r.Characters[0].Vertices[0].Y, c.FirstGlyphTopLeft.Y) << static_cast<int>(c.Align);
    }
}

TEST_F(TextLayoutFixture, AutoSizePicksTheLargestSizeThatFits)
{
    settings.AutoSize = true;
    settings.MinSize = 8;
    settings.MaxSize = 40;
    settings.BoxSize = {100, 30};
    // "abcd efgh": at size 20, 9 glyphs x 10 = 90 wide, one line of 20; at 23, 9 x 11.5 = 103.5 wraps
    // to two lines (46 high). 22 gives 99 wide and 22 high.
    auto r = Run("abcd efgh");
    // A size of 22.2 would also fit (9 x 11.1 = 99.9), so the expected 22 shows that the search
    // uses whole sizes.
    EXPECT_EQ(r.FontSize, 22);
    EXPECT_EQ(r.Lines.size(), 1u);
    EXPECT_TRUE(r.Fits);

    // Even at size 8 a line is 8 high in a box of 5, so nothing in the range fits; the result is
    // still laid out, with Fits false.
    settings.BoxSize = {10, 5};
    r = Run("too long to ever fit");
    EXPECT_EQ(r.FontSize, 8) << "falls back to the minimum";
    EXPECT_FALSE(r.Fits);

    settings.BoxSize = {1000, 1000};
    EXPECT_EQ(Run("x").FontSize, 40);
}

TEST_F(TextLayoutFixture, AutoSizeShrinksUntilTheLongestWordFitsItsLine)
{
    settings.AutoSize = true;
    settings.MinSize = 8;
    settings.MaxSize = 40;
    // Worked limits: in the first row size 11 would need 11 x 5.5 = 60.5, over 60. In the third,
    // size 21 leaves room for 2 glyphs a line, so 6 lines of 21 exceed 100. In the last, size 20
    // gives two lines of 20, exactly 40, and 21 would give 42.
    struct Case
    {
        const char* Markup;
        Vec2 Box;
        float Size;
        bool BrokeWord;
        const char* Why;
    } cases[] = {
        // 11 glyphs: at 30 the height would hold "Heav|ywei|ght"; whole, the word needs 11 x 5 <= 60.
        {"Heavyweight", {60, 100}, 10, false, "the word shrinks onto one line"},
        {"Heavyweight Armor", {60, 100}, 10, false, "the longest word decides, the rest wraps"},
        // Even at the minimum 11 x 4 > 30: cut, at the largest size the height allows (3 a line, 4 lines).
        {"Heavyweight", {30, 100}, 20, true, "a word too long for the minimum still breaks"},
        // Japanese breaks between any two characters: that is no cut word.
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE6\x97\xA5",
         {60, 40},
         20,
         false,
         "CJK wraps at the largest size"},
    };
    for (const auto& c : cases)
    {
        settings.BoxSize = c.Box;
        auto r = Run(c.Markup);
        EXPECT_EQ(r.FontSize, c.Size) << c.Why;
        EXPECT_EQ(r.BrokeWord, c.BrokeWord) << c.Why;
        // Fits speaks of the box alone: a text with a cut word still fits, and BrokeWord reports
        // the cut separately.
        EXPECT_TRUE(r.Fits) << c.Why;
    }
}

TEST_F(TextLayoutFixture, CharactersMapToVisibleIndexWithStyleAndColour)
{
    auto r = Run("a <b><color=#0000FF>b</color></b>\xEF\xBF\xBF");
    // Tags take no entry, but the space and the missing glyph do, so indices follow the shown
    // characters and not the visible quads.
    ASSERT_EQ(r.Characters.size(), 4u);
    EXPECT_TRUE(r.Characters[0].IsVisible);
    EXPECT_FALSE(r.Characters[1].IsVisible) << "spaces have no pixels";
    EXPECT_TRUE(r.Characters[2].IsVisible);
    EXPECT_FALSE(r.Characters[3].IsVisible) << "missing glyphs draw nothing";
    EXPECT_FLOAT_EQ(r.Characters[2].PenX, 20);
    EXPECT_FLOAT_EQ(r.Characters[2].Vertices[1].X - r.Characters[2].Vertices[0].X, 12) << "bold glyph";
    EXPECT_EQ(r.Characters[2].Colors[0], (Color{0, 0, 1, 1}));
    EXPECT_EQ(r.Characters[0].Colors[0], settings.BaseColor);
    // The right edge is the bold glyph's pen at 20 plus its width of 12; the top is 2 and the
    // height 14, down to the baseline at 16.
    EXPECT_EQ(r.Bounds, (RectF{0, 2, 32, 14})) << "around visible quads only";
}

TEST_F(TextLayoutFixture, TruncateHidesLinesBelowTheBoxAndSizeTagsScale)
{
    // Three letters fill the width and the space after them may hang over. The lines span 0-20,
    // 20-40 and 40-60, so only the third passes 45; it is hidden but still counted in Lines.
    settings.BoxSize = {30, 45};
    settings.Overflow = TextOverflow::Truncate;
    auto r = Run("aaa bbb ccc");
    ASSERT_EQ(r.Lines.size(), 3u);
    EXPECT_TRUE(r.Characters[0].IsVisible);
    EXPECT_TRUE(r.Characters[4].IsVisible);
    EXPECT_FALSE(r.Characters[8].IsVisible);

    // A zero width means no wrapping: "a" and "b" stay on one line.
    settings.BoxSize = {0, 0};
    settings.LineSpacing = 0.5f;
    r = Run("a<size=40>b</size>\nc");
    EXPECT_FLOAT_EQ(r.Lines[0].Height, 40);
    // The tallest glyph sets the first line to 40, and the spacing adds 10: half of 20, not half
    // of that taller line. "c" then ends at 50 + 20 = 70.
    EXPECT_FLOAT_EQ(r.Lines[1].Top, 50);
    EXPECT_FLOAT_EQ(r.ContentSize.Y, 70);
}

TEST_F(TextLayoutFixture, JapaneseAndChineseLinesKeepClosingMarksAndSmallKanaOffTheirStart)
{
    settings.BoxSize = {60, 0}; // six full-width characters a line
    // When the seventh character may not start a line, the break moves back until the next line
    // starts with one that may. In "日本語日本」。" both marks are refused, so "本" goes down with them.
    // An opening bracket may not end a line either, so "「" moves to the line of the text it opens.
    struct Case
    {
        const char* Markup;
        std::vector<std::u32string> Lines;
    } cases[] = {
        {"日本語日本語。", {U"日本語日本", U"語。"}},
        {"日本語日本語、日", {U"日本語日本", U"語、日"}},
        {"日本語日本語」", {U"日本語日本", U"語」"}},
        {"日本語日本語）", {U"日本語日本", U"語）"}},
        {"日本語日本語ー", {U"日本語日本", U"語ー"}},
        {"日本語日本語ょう", {U"日本語日本", U"語ょう"}},
        {"ダンジョンジョン", {U"ダンジョン", U"ジョン"}},
        {"日本語日本」。", {U"日本語日", U"本」。"}},
        {"日本語日本「語」", {U"日本語日本", U"「語」"}},
        {"日本語日本（日本）", {U"日本語日本", U"（日本）"}},
        {"中文中文中文，中文", {U"中文中文中", U"文，中文"}},
        // Nothing but marks that may not start a line: cut anyway rather than overflow forever.
        {"。。。。。。。。", {U"。。。。。。", U"。。"}},
    };
    for (const auto& c : cases)
    {
        auto r = Run(c.Markup);
        ASSERT_EQ(r.Lines.size(), c.Lines.size()) << c.Markup;
        for (size_t l = 0; l < c.Lines.size(); ++l)
            EXPECT_EQ(LineText(r, l), c.Lines[l]) << c.Markup << " line " << l;
    }
}

namespace
{

// Fractional advances as an unhinted face has them, and one kerned pair.
class KernedFonts : public IFontProvider
{
public:
    // Size and style are ignored, so the numbers below depend on these constants and not on any
    // scaling.
    FontMetrics Metrics(float, FontStyle) override { return {16, 4, 20}; }
    Glyph GetGlyph(char32_t, float, FontStyle) override
    {
        Glyph g;
        g.Found = true;
        // Any atlas other than 0 will do; it marks the glyph as having a quad.
        g.Atlas = 7;
        g.Width = 8;
        g.Height = 14;
        g.BearingX = 1;
        g.BearingY = 14;
        g.Advance = 10.4f;
        return g;
    }
    float Kerning(char32_t left, char32_t right, float, FontStyle) override
    {
        // Only this order is kerned, so in "AVA" the second pair must keep its plain advance.
        return left == U'A' && right == U'V' ? -2.3f : 0.0f;
    }
};

} // namespace

TEST(TextLayoutSpacingTest, KerningMovesTheSecondGlyphOfThePairAndOnlyOriginsAreSnapped)
{
    KernedFonts fonts;
    TextLayoutSettings settings;
    settings.FontSize = 20;
    settings.PixelsPerUnit = 0.5f; // two layout units a screen pixel
    struct Case
    {
        TextAlignment Align;
        // The second pen is 10.4 - 2.3 = 8.1 and the third 8.1 + 10.4 = 18.5. Snapping 18.5 goes
        // through screen pixels: 18.5 x 0.5 = 9.25, rounded to 9, which is 18 in layout units.
        float Pens[3];    // unrounded
        float Origins[3]; // quad left minus bearing, on the two-unit grid
    } cases[] = {
        {TextAlignment::TopLeft, {0, 8.1f, 18.5f}, {0, 8, 18}},
        // 28.9 wide in 40: starts at 5.55.
        {TextAlignment::Center, {5.55f, 13.65f, 24.05f}, {6, 14, 24}},
    };
    for (const auto& c : cases)
    {
        // The odd height matters: centred, the baseline falls at 7.5 + 16 = 23.5, off the grid, so
        // the vertical snapping has work to do.
        settings.BoxSize = {40, 35};
        settings.Alignment = c.Align;
        auto r = TextLayout::Layout(RichText::Parse("AVA"), settings, fonts);
        ASSERT_EQ(r.Characters.size(), 3u);
        EXPECT_NEAR(r.Lines[0].Width, 28.9f, 1e-4f);
        for (int i = 0; i < 3; ++i)
        {
            const CharacterInfo& ch = r.Characters[i];
            EXPECT_NEAR(ch.PenX, c.Pens[i], 1e-4f) << static_cast<int>(c.Align) << " glyph " << i;
            EXPECT_FLOAT_EQ(ch.Vertices[0].X - 1, c.Origins[i])
                << static_cast<int>(c.Align) << " glyph " << i;
            // The bearing of 14 is a whole 7 pixels, so the quad's top is on the grid exactly when
            // the baseline is.
            const float top = ch.Vertices[0].Y * settings.PixelsPerUnit;
            EXPECT_FLOAT_EQ(top, std::round(top)) << "baseline on the grid too";
        }
    }
}
