#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <string>

namespace Engine
{

// One rasterised glyph in a glyph atlas page (a texture of the TextureRegistry).
struct Glyph
{
    bool Found = false;          // false when no face of the fallback chain has the code point
    TextureId Atlas = 0;         // 0 for glyphs without pixels (space)
    Vec2 UvMin, UvMax;           // the glyph's place in the atlas
    float Width = 0, Height = 0; // bitmap size in pixels
    float BearingX = 0;          // from the pen position to the bitmap's left edge
    float BearingY = 0;          // from the baseline up to the bitmap's top edge
    float Advance = 0;           // pen movement after this glyph
};

struct FontMetrics
{
    float Ascent = 0;  // baseline to the top of the line (positive)
    float Descent = 0; // baseline to the bottom of the line (positive)
    float LineHeight = 0;
};

enum class FontStyle : uint8_t
{
    Regular = 0,
    Bold = 1,
    Italic = 2,
    BoldItalic = 3
};

// The text system's face to the UI: glyphs and metrics at a pixel size, with the fallback chain
// (Latin/Cyrillic face first, CJK face loaded on first need) behind it. Implemented in engine/text
// on SDL2_ttf; glyph atlases live in the TextureRegistry so that any renderer can draw them.
class IFontProvider
{
public:
    virtual ~IFontProvider() = default;
    virtual FontMetrics Metrics(float pixelSize, FontStyle style) = 0;
    virtual Glyph GetGlyph(char32_t codePoint, float pixelSize, FontStyle style) = 0;
    virtual float Kerning(char32_t left, char32_t right, float pixelSize, FontStyle style) = 0;
};

} // namespace Engine
