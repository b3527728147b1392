/*
 * Exercises the font system with real faces: which face serves a character, what the glyph cache
 * keys on, what a missing file or code point reports, and whether advances and kerning keep their
 * fractions. The glyph tests query single characters and compare numbers. FontUnits reads the
 * regular face directly through SDL_ttf and is the independent reference for spacing. The last
 * test goes the whole way: DrawLine turns glyphs into quads, an offscreen renderer sharing the
 * fixture's texture registry draws them, and lit pixels are counted band by band.
 */
#include "engine/text/FontSystem.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

namespace
{

class FontSystemTest : public ::testing::Test
{
protected:
    // A fixture member, so it outlives the font systems and the renderer, which are locals of the
    // test bodies and hold on to atlas numbers from it.
    TextureRegistry textures;
};

// Pen at the left of the baseline; returns the pen's end.
float DrawLine(DrawList& list, FontSystem& fonts, std::u32string_view text, Vec2 pen, float size,
               FontStyle style, Color tint)
{
    char32_t previous = 0;
    for (char32_t c : text)
    {
        // Kerning belongs to the pair, so it shifts the pen before the right-hand glyph is placed;
        // zero in previous marks the start of the line.
        if (previous)
            pen.X += fonts.Kerning(previous, c, size, style);
        Glyph g = fonts.GetGlyph(c, size, style);
        // A glyph without an atlas gets no quad, but its advance below still moves the pen.
        if (g.Atlas != 0)
        {
            float x = pen.X + g.BearingX;
            // Y grows downwards: with the baseline at 40 and a bearing of 14 the quad's top is at
            // 26.
            float y = pen.Y - g.BearingY;
            const Vec2 corners[4] = {
                {x, y}, {x + g.Width, y}, {x + g.Width, y + g.Height}, {x, y + g.Height}};
            list.AddQuad(g.Atlas, corners, g.UvMin, g.UvMax, tint);
        }
        pen.X += g.Advance;
        previous = c;
    }
    return pen.X;
}

TEST_F(FontSystemTest, CyrillicStaysInTheFirstFaceAndJapaneseLoadsTheSecond)
{
    FontSystem fonts({}, textures);
    ASSERT_TRUE(fonts.IsReady());
    // The string holds a space too, so Found means that a face covers the character, not that it
    // has ink.
    for (char32_t c : std::u32string_view(U"Привет, Latin!"))
        EXPECT_TRUE(fonts.GetGlyph(c, 24, FontStyle::Regular).Found);
    // Must be checked before the kana is requested, because that request is what loads the second
    // face.
    EXPECT_FALSE(fonts.IsFallbackLoaded());

    Glyph kana = fonts.GetGlyph(U'ダ', 24, FontStyle::Regular);
    EXPECT_TRUE(fonts.IsFallbackLoaded());
    EXPECT_TRUE(kana.Found);
    EXPECT_NE(kana.Atlas, 0u);
    EXPECT_GT(kana.Width, 10);
    EXPECT_GT(kana.Advance, 20);
}

TEST_F(FontSystemTest, CachesGlyphsBySizeRoundedAndStyle)
{
    FontSystem fonts({}, textures);
    Glyph first = fonts.GetGlyph(U'Ж', 20.2f, FontStyle::Regular);
    // Recorded instead of assumed to be 1, so the later count is relative to whatever the first
    // request stored.
    size_t stored = fonts.Cache().Size();
    Glyph again = fonts.GetGlyph(U'Ж', 19.8f, FontStyle::Regular);
    // 20.2 and 19.8 both round to 20, so the second request is the single hit.
    EXPECT_EQ(fonts.Cache().Hits(), 1u);
    EXPECT_EQ(fonts.Cache().Size(), stored);
    EXPECT_EQ(again.UvMin, first.UvMin);

    Glyph bold = fonts.GetGlyph(U'Ж', 20, FontStyle::Bold);
    Glyph italic = fonts.GetGlyph(U'Ж', 20, FontStyle::Italic);
    Glyph bigger = fonts.GetGlyph(U'Ж', 40, FontStyle::Regular);
    // Three new entries: bold at 20, italic at 20 and regular at 40.
    EXPECT_EQ(fonts.Cache().Size(), stored + 3);
    EXPECT_NE(bold.UvMin, first.UvMin);
    EXPECT_NE(italic.UvMin, first.UvMin);
    EXPECT_GT(bigger.Height, first.Height * 1.8f);
}

TEST_F(FontSystemTest, MissingGlyphsAndFilesReportNotFoundAndLogOnce)
{
    LogCapture log;
    FontSystem fonts({}, textures);
    const char32_t unassigned = 0x10FFFD; // a private-use plane code point no shipped face covers
    EXPECT_FALSE(fonts.GetGlyph(unassigned, 16, FontStyle::Regular).Found);
    EXPECT_FALSE(fonts.GetGlyph(unassigned, 32, FontStyle::Bold).Found);
    // The two requests differ in size and style yet give one warning, so the report is made per
    // code point and not per cache entry.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("U+10FFFD"));

    FontFaceFiles broken;
    broken.Regular = "/nonexistent/face.ttf";
    broken.Bold = broken.Italic = broken.BoldItalic = broken.CjkRegular = broken.CjkBold = "";
    FontSystem none(broken, textures);
    EXPECT_FALSE(none.IsReady());
    EXPECT_FALSE(none.GetGlyph(U'A', 16, FontStyle::Regular).Found);
    // Without a usable face the queries still answer, with zero metrics and glyphs that are not
    // found.
    EXPECT_EQ(none.Metrics(16, FontStyle::Regular).LineHeight, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/face.ttf"));
}

TEST_F(FontSystemTest, ItalicWithoutAnObliqueFileIsSlantedFromTheUprightFace)
{
    FontFaceFiles files;
    // Only this path changes; Regular keeps its default, which is the upright face that gets
    // slanted.
    files.Italic = "/nonexistent/oblique.ttf";
    FontSystem fonts(files, textures);
    Glyph upright = fonts.GetGlyph(U'I', 40, FontStyle::Regular);
    Glyph slanted = fonts.GetGlyph(U'I', 40, FontStyle::Italic);
    ASSERT_TRUE(slanted.Found);
    EXPECT_NE(slanted.Atlas, 0u);
    EXPECT_GT(slanted.Width, upright.Width + 2) << "a slanted stem covers more columns";
}

// DejaVu Sans opened straight through the renderer at its own 2048 units per em, unhinted, so that its
// metrics come out in font units.
class FontUnits
{
public:
    // Opened at this size, one pixel equals one font unit. An advance of 1229 units at size 16 is
    // then 1229 * 16 / 2048, about 9.6 px.
    static constexpr int UnitsPerEm = 2048;
    FontUnits()
    {
        // SDL_ttf counts its initialisations, so this call and the TTF_Quit in the destructor pair
        // up without shutting the library down under a live FontSystem.
        TTF_Init();
        _font = TTF_OpenFont(FontFaceFiles{}.Regular.c_str(), UnitsPerEm);
        if (_font)
            TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }
    ~FontUnits()
    {
        // The font has to be closed while the library is still initialised, hence before TTF_Quit.
        if (_font)
            TTF_CloseFont(_font);
        TTF_Quit();
    }
    bool IsOpen() const { return _font != nullptr; }
    float Advance(char32_t c, float size) const
    {
        // Only the advance is used; it starts at 0 so that a failed call yields 0 and not garbage.
        int minX, maxX, minY, maxY, advance = 0;
        TTF_GlyphMetrics32(_font, c, &minX, &maxX, &minY, &maxY, &advance);
        return advance * size / UnitsPerEm;
    }
    float Kerning(char32_t left, char32_t right, float size) const
    {
        // Multiplying by the float size first keeps the division from truncating to whole pixels.
        return TTF_GetFontKerningSizeGlyphs32(_font, left, right) * size / UnitsPerEm;
    }

private:
    TTF_Font* _font = nullptr;
};

TEST_F(FontSystemTest, AdvancesAndKerningAreTheFacesOwnUnrounded)
{
    FontUnits units;
    ASSERT_TRUE(units.IsOpen());
    FontSystem fonts({}, textures);
    for (float size : {11.0f, 14.0f, 15.0f, 16.0f, 29.0f})
        for (std::u32string_view pair : {U"Ta", U"Tó", U"AV", U"We", U"ke"})
        {
            EXPECT_NEAR(fonts.GetGlyph(pair[0], size, FontStyle::Regular).Advance,
                        units.Advance(pair[0], size), 0.01f)
                << size;
            EXPECT_NEAR(fonts.Kerning(pair[0], pair[1], size, FontStyle::Regular),
                        units.Kerning(pair[0], pair[1], size), 0.01f)
                << size;
        }
    // The pair that showed the gap: its kerning is most of a pixel more than the hinted face reports.
    EXPECT_LT(fonts.Kerning(U'T', U'a', 15, FontStyle::Regular), -2);
}

TEST_F(FontSystemTest, CatalogPathsOverrideOnlyTheKeysTheyName)
{
    // The unknown key "other" is ignored, and a face that no key names keeps its default path.
    FontFaceFiles files =
        FontFaceFiles::FromCatalog({{"main", "/a.ttf"}, {"cjk", "/b.ttc"}, {"other", "/c.ttf"}});
    EXPECT_EQ(files.Regular, "/a.ttf");
    EXPECT_EQ(files.CjkRegular, "/b.ttc");
    EXPECT_EQ(files.Bold, FontFaceFiles{}.Bold);
}

TEST_F(FontSystemTest, GlyphsDrawAsWhiteInkTintedByTheVertexColour)
{
    FontSystem fonts({}, textures);
    auto renderer = SdlRenderer::CreateOffscreen({540, 200}, textures);
    ASSERT_NE(renderer, nullptr);
    FontMetrics m = fonts.Metrics(28, FontStyle::Regular);
    EXPECT_GT(m.Ascent, 0);
    EXPECT_GT(m.LineHeight, m.Ascent);

    DrawList list;
    // The pen's y is a baseline, so adding the ascent puts the top of the first line's band at 10,
    // which the band arithmetic below relies on.
    float y = 10 + m.Ascent;
    DrawLine(list, fonts, U"Hello, Cindervault!", {10, y}, 28, FontStyle::Regular, {1, 0.85f, 0.4f, 1});
    y += m.LineHeight;
    DrawLine(list, fonts, U"Съешь же ещё этих булок", {10, y}, 28, FontStyle::Bold, Color::White());
    y += m.LineHeight;
    DrawLine(list, fonts, U"ダンジョンへようこそ、勇者よ", {10, y}, 28, FontStyle::Regular,
             {0.6f, 0.9f, 1, 1});
    y += m.LineHeight;
    DrawLine(list, fonts, U"Italic: огонь и пепел", {10, y}, 28, FontStyle::Italic, Color::White());
    renderer->Render(list, {0.08f, 0.06f, 0.1f, 1});

    auto pixels = renderer->ReadPixels();
    // Ink in each line's band, nothing below the last line.
    auto inkIn = [&](int top, int bottom)
    {
        int count = 0;
        // Reads the second of four bytes per pixel, green. The background's 0.06 is about 15 of
        // 255, while the tints' 0.85 and 0.9 are well over 128.
        for (int py = top; py < bottom; ++py)
            for (int px = 0; px < 540; ++px)
                count += pixels[(static_cast<size_t>(py) * 540 + px) * 4 + 1] > 128;
        return count;
    };
    for (int line = 0; line < 4; ++line)
    {
        int top = static_cast<int>(10 + line * m.LineHeight);
        EXPECT_GT(inkIn(top, static_cast<int>(top + m.LineHeight)), 200) << "line " << line;
    }
    // Two rows of slack allow for soft edges spilling out of the last band.
    EXPECT_EQ(inkIn(static_cast<int>(10 + 4 * m.LineHeight) + 2, 200), 0);

    if (const char* sample = std::getenv("CV_FONT_SAMPLE_PNG"))
    {
        EXPECT_TRUE(renderer->SavePng(sample));
    }
}

} // namespace
