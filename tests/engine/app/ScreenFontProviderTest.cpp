/*
 * Checks the font provider that sits between text layout, which works in canvas units, and a font
 * source asked for screen-pixel sizes. The first tests wrap a fake source with fractional sizes,
 * to show which values get rounded to whole pixels and which must stay exact. The last lays out
 * real words through the wrapper and compares every pen position with advances and kerning read
 * straight from the font file. Units times scale gives pixels throughout.
 */
#include "engine/app/ScreenFontProvider.h"
#include "engine/text/FontSystem.h"
#include "engine/text/TextLayout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Engine;

namespace
{

// Answers with sizes proportional to the pixel size asked for, fractions included, and notes the request.
class ProportionalFonts : public IFontProvider
{
public:
    // The size most recently passed in, which lets a test see that the wrapper multiplied by its
    // scale before asking.
    float AskedSize = 0;
    FontMetrics Metrics(float size, FontStyle) override
    {
        AskedSize = size;
        // The factors are chosen to miss whole pixels: size 18.5 gives an ascent of 14.245, so a
        // wrapper that forgot to round would be noticed.
        return {size * 0.77f, size * 0.23f, size * 1.17f};
    }
    Glyph GetGlyph(char32_t, float size, FontStyle) override
    {
        AskedSize = size;
        Glyph g;
        g.Found = true;
        g.Width = size * 0.55f;
        g.Height = size * 0.71f;
        g.BearingX = size * 0.07f;
        g.BearingY = size * 0.69f;
        g.Advance = size * 0.61f;
        return g;
    }
    float Kerning(char32_t, char32_t, float size, FontStyle) override { return -size * 0.04f; }
};

// The tolerance absorbs float error from dividing by a scale such as 2/3 and multiplying back. At
// scale 0.5, 20 units are 10 pixels and pass, while 5.5 units are 2.75 and fail.
bool WholePixels(float units, float scale)
{
    const float pixels = units * scale;
    return std::abs(pixels - std::round(pixels)) < 1e-3f;
}

TEST(ScreenFontProviderTest, BitmapsSitOnWholePixelsWhileSpacingStaysUnrounded)
{
    for (float scale : {0.5f, 2.0f / 3.0f, 1.0f, 1.25f})
    {
        ProportionalFonts inner;
        ScreenFontProvider fonts(inner);
        fonts.SetScale(scale);

        Glyph g = fonts.GetGlyph(U'a', 37, FontStyle::Regular);
        // At scale 0.5 the inner source is asked for 18.5, not a rounded size.
        EXPECT_FLOAT_EQ(inner.AskedSize, 37 * scale);
        for (float v : {g.Width, g.Height, g.BearingX, g.BearingY})
            EXPECT_TRUE(WholePixels(v, scale)) << scale << ": " << v;
        // Rounding each advance here would add its error once per letter along a word.
        EXPECT_FLOAT_EQ(g.Advance, 37 * 0.61f);
        // Kerning is converted back to units without rounding: at scale 0.5 the source answers
        // -0.74 pixels, which is -1.48 units, the same as -37 * 0.04.
        EXPECT_FLOAT_EQ(fonts.Kerning(U'A', U'V', 37, FontStyle::Regular), -37 * 0.04f);

        FontMetrics m = fonts.Metrics(37, FontStyle::Regular);
        for (float v : {m.Ascent, m.Descent, m.LineHeight})
            EXPECT_TRUE(WholePixels(v, scale)) << scale << ": " << v;
    }
}

TEST(ScreenFontProviderTest, AScaleThatMakesNoSenseIsRefused)
{
    ProportionalFonts inner;
    ScreenFontProvider fonts(inner);
    // A valid scale is set first, so the final check shows that the bad values left it untouched.
    fonts.SetScale(0.5f);
    for (float bad : {0.0f, -1.0f, NAN, INFINITY})
        fonts.SetScale(bad);
    EXPECT_EQ(fonts.Scale(), 0.5f);
}

// Where the face itself puts each pen, in screen pixels: its unhinted advances and kerning, read in font
// units (DejaVu Sans has 2048 to the em) and scaled, never rounded.
std::vector<float> FacePens(std::u32string_view word, float screenSize)
{
    constexpr int UnitsPerEm = 2048;
    TTF_Init();
    // Opened at 2048 pixels to the em, one pixel equals one font unit, so the library's integer
    // metrics lose no precision.
    TTF_Font* font = TTF_OpenFont(FontFaceFiles{}.Regular.c_str(), UnitsPerEm);
    std::vector<float> pens;
    if (font)
    {
        // Hinting would fit the advances to the pixel grid and spoil them as a reference.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        int pen = 0;
        for (size_t i = 0; i < word.size(); ++i)
        {
            // Kerning moves the pen before the position is stored, so each entry already includes
            // the pair with the letter before it.
            if (i > 0)
                pen += TTF_GetFontKerningSizeGlyphs32(font, word[i - 1], word[i]);
            pens.push_back(pen * screenSize / UnitsPerEm);
            int minX, maxX, minY, maxY, advance = 0;
            TTF_GlyphMetrics32(font, word[i], &minX, &maxX, &minY, &maxY, &advance);
            pen += advance;
        }
        // One extra entry holds the pen after the last letter, which is the width of the word. If
        // the font can't be opened the list stays empty and the caller's size check fails.
        pens.push_back(pen * screenSize / UnitsPerEm);
        TTF_CloseFont(font);
    }
    // SDL_ttf counts its initialisations, so this undoes only the TTF_Init above and leaves the
    // caller's FontSystem usable.
    TTF_Quit();
    return pens;
}

TEST(ScreenFontProviderTest, WordsAtHalfScaleAreSpacedAsTheFaceSpacesThemWithGlyphsOnWholePixels)
{
    TextureRegistry textures;
    FontSystem faces({}, textures);
    ASSERT_TRUE(faces.IsReady());
    ScreenFontProvider fonts(faces);
    struct Case
    {
        // Word and Markup hold the same text, as code points for FacePens and as UTF-8 for the
        // parser; the bytes C3 B3 are "ó".
        std::u32string Word;
        const char* Markup;
        float Size;
        float Scale;
    } cases[] = {
        {U"Take", "Take", 30, 0.5f},
        {U"Tómalas", "T\xC3\xB3malas", 30, 0.5f},
        {U"AVATAR Wave", "AVATAR Wave", 28, 0.5f},
        {U"Tomorrow", "Tomorrow", 32, 0.5f},
        {U"Take", "Take", 30, 2.0f / 3.0f},
    };
    for (const auto& c : cases)
    {
        fonts.SetScale(c.Scale);
        TextLayoutSettings settings;
        settings.FontSize = c.Size;
        settings.PixelsPerUnit = c.Scale;
        TextLayoutResult r = TextLayout::Layout(RichText::Parse(c.Markup), settings, fonts);
        // The face is drawn at a whole pixel size: 30 units give 15 pixels at 0.5 and 20 at 2/3.
        const std::vector<float> expected = FacePens(c.Word, std::round(c.Size * c.Scale));
        ASSERT_EQ(r.Characters.size() + 1, expected.size()) << c.Markup;
        for (size_t i = 0; i < r.Characters.size(); ++i)
        {
            const CharacterInfo& ch = r.Characters[i];
            EXPECT_NEAR(ch.PenX * c.Scale, expected[i], 0.01f) << c.Markup << " glyph " << i;
            if (!ch.IsVisible)
                continue;
            // The origin is the pen rounded, so no glyph sits more than half a pixel from its place.
            const float left = ch.Vertices[0].X * c.Scale;
            EXPECT_FLOAT_EQ(left, std::round(left)) << c.Markup << " glyph " << i;
            // Asked of the unwrapped fonts at the screen size, so the bearing is already in
            // pixels. Taking it off the left edge gives the glyph's origin, the point compared
            // with the pen.
            const float bearing =
                faces.GetGlyph(ch.CodePoint, std::round(c.Size * c.Scale), FontStyle::Regular).BearingX;
            EXPECT_LE(std::abs(left - bearing - expected[i]), 0.5f + 1e-3f) << c.Markup << " glyph " << i;
        }
        EXPECT_NEAR(r.Lines[0].Width * c.Scale, expected.back(), 0.01f) << c.Markup;
    }
}

} // namespace
