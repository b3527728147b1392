#include "engine/app/ScreenFontProvider.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace
{

// Answers with sizes proportional to the pixel size asked for, fractions included, and notes the request.
class ProportionalFonts : public IFontProvider
{
public:
    float AskedSize = 0;
    FontMetrics Metrics(float size, FontStyle) override
    {
        AskedSize = size;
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

bool WholePixels(float units, float scale)
{
    const float pixels = units * scale;
    return std::abs(pixels - std::round(pixels)) < 1e-3f;
}

TEST(ScreenFontProviderTest, GlyphsAreAskedAtScreenSizeAndPlacedOnWholePixels)
{
    for (float scale : {0.5f, 2.0f / 3.0f, 1.0f, 1.25f})
    {
        ProportionalFonts inner;
        ScreenFontProvider fonts(inner);
        fonts.SetScale(scale);

        Glyph g = fonts.GetGlyph(U'a', 37, FontStyle::Regular);
        EXPECT_FLOAT_EQ(inner.AskedSize, 37 * scale);
        for (float v : {g.Width, g.Height, g.BearingX, g.BearingY, g.Advance})
            EXPECT_TRUE(WholePixels(v, scale)) << scale << ": " << v;
        // Still about as large in canvas units as the face would make it at the unscaled size.
        EXPECT_NEAR(g.Advance, 37 * 0.61f, 1 / scale);

        FontMetrics m = fonts.Metrics(37, FontStyle::Regular);
        for (float v : {m.Ascent, m.Descent, m.LineHeight})
            EXPECT_TRUE(WholePixels(v, scale)) << scale << ": " << v;
        EXPECT_TRUE(WholePixels(fonts.Kerning(U'A', U'V', 37, FontStyle::Regular), scale)) << scale;
    }
}

TEST(ScreenFontProviderTest, AScaleThatMakesNoSenseIsRefused)
{
    ProportionalFonts inner;
    ScreenFontProvider fonts(inner);
    fonts.SetScale(0.5f);
    for (float bad : {0.0f, -1.0f, NAN, INFINITY})
        fonts.SetScale(bad);
    EXPECT_EQ(fonts.Scale(), 0.5f);
}

} // namespace
