#pragma once

#include "engine/text/Font.h"

namespace Engine
{

// The fonts as the canvas should use them: glyphs rasterised at the size they cover on screen, with every
// bitmap size, bearing and line metric a whole number of screen pixels, reported in canvas units.
//
// Canvas units are reference pixels (1080 x 1920), scaled down to the window; a glyph rasterised at its
// reference size and shrunk on the way to the screen comes out grey and soft. Made at screen size and
// placed on whole pixels, it is copied to the screen texel for texel.
//
// Advances and kerning stay fractional: rounded one by one, their errors add up along a word into gaps
// a reader sees. The layout carries the pen unrounded and puts each glyph's origin on a whole pixel.
class ScreenFontProvider : public IFontProvider
{
public:
    explicit ScreenFontProvider(IFontProvider& fonts) : _fonts(fonts) {}

    // Screen pixels per canvas unit; ignored unless positive and finite.
    void SetScale(float scale);
    float Scale() const { return _scale; }

    FontMetrics Metrics(float pixelSize, FontStyle style) override;
    Glyph GetGlyph(char32_t codePoint, float pixelSize, FontStyle style) override;
    float Kerning(char32_t left, char32_t right, float pixelSize, FontStyle style) override;

private:
    float ToUnits(float screenPixels) const;

    IFontProvider& _fonts;
    float _scale = 1;
};

} // namespace Engine
