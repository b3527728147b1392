/*
 * Wraps another font provider: each query multiplies the size by the scale, and the answer is
 * divided back into canvas units.
 */
#include "engine/app/ScreenFontProvider.h"

#include <cmath>

namespace Engine
{

void ScreenFontProvider::SetScale(float scale)
{
    // _scale is a divisor everywhere below, so it must never become zero.
    if (scale > 0 && std::isfinite(scale))
        _scale = scale;
}

float ScreenFontProvider::ToUnits(float screenPixels) const
{
    // At scale 0.5 a size of 40 is requested as 20; an ascent of 18.6 rounds to 19 and is reported
    // as 38.
    return std::round(screenPixels) / _scale;
}

FontMetrics ScreenFontProvider::Metrics(float pixelSize, FontStyle style)
{
    FontMetrics m = _fonts.Metrics(pixelSize * _scale, style);
    return {ToUnits(m.Ascent), ToUnits(m.Descent), ToUnits(m.LineHeight)};
}

Glyph ScreenFontProvider::GetGlyph(char32_t codePoint, float pixelSize, FontStyle style)
{
    Glyph g = _fonts.GetGlyph(codePoint, pixelSize * _scale, style);
    g.Width = ToUnits(g.Width);
    g.Height = ToUnits(g.Height);
    g.BearingX = ToUnits(g.BearingX);
    g.BearingY = ToUnits(g.BearingY);
    g.Advance /= _scale;
    return g;
}

float ScreenFontProvider::Kerning(char32_t left, char32_t right, float pixelSize, FontStyle style)
{
    return _fonts.Kerning(left, right, pixelSize * _scale, style) / _scale;
}

} // namespace Engine
