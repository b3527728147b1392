#pragma once

#include "engine/text/Font.h"

namespace TestSupport
{

// Monospaced stand-in for the SDL_ttf fonts: every glyph is half the pixel size wide (bold a
// little wider, so tests can see the style), ascent 0.8, descent 0.2, line height 1.0 of the size.
// Code point U+FFFF is "missing" from every face.
class FakeFontProvider : public Engine::IFontProvider
{
public:
    static constexpr Engine::TextureId Atlas = 7;

    Engine::FontMetrics Metrics(float size, Engine::FontStyle) override
    {
        return {0.8f * size, 0.2f * size, size};
    }

    Engine::Glyph GetGlyph(char32_t cp, float size, Engine::FontStyle style) override
    {
        Engine::Glyph g;
        g.Found = cp != 0xFFFF;
        bool bold = (static_cast<int>(style) & 1) != 0;
        g.Advance = (bold ? 0.6f : 0.5f) * size;
        if (cp == U' ')
            return g;
        g.Atlas = Atlas;
        g.Width = g.Advance;
        g.Height = 0.7f * size;
        g.BearingY = 0.7f * size;
        g.UvMin = {0, 0};
        g.UvMax = {0.1f, 0.1f};
        return g;
    }

    float Kerning(char32_t, char32_t, float, Engine::FontStyle) override { return 0; }
};

} // namespace TestSupport
