#pragma once

#include "engine/render/TextureRegistry.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine
{

// Rasterised glyphs packed into atlas pages that live in a TextureRegistry, keyed by code point, whole
// pixel size and style. Pages are filled shelf by shelf; a glyph never moves once placed.
class GlyphCache
{
public:
    struct Key
    {
        char32_t CodePoint = 0;
        int PixelSize = 0;
        FontStyle Style = FontStyle::Regular;
        friend bool operator==(const Key&, const Key&) = default;
    };

    explicit GlyphCache(TextureRegistry& textures, int pageSize = 1024);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Counts a hit when found.
    const Glyph* Find(const Key& key);
    // Stores a glyph; with pixels (straight RGBA, pitch in bytes) it is copied into a page and the
    // glyph's Atlas and UVs are filled in. Returns the stored glyph.
    const Glyph& Add(const Key& key, Glyph glyph, const uint8_t* rgba = nullptr, int pitch = 0);

    size_t Hits() const { return _hits; }
    size_t Size() const { return _glyphs.size(); }
    size_t PageCount() const { return _pages.size(); }

private:
    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };
    struct Page
    {
        TextureId Texture = 0;
        int Width = 0, Height = 0;
        int ShelfX = 0, ShelfY = 0, ShelfHeight = 0;
    };

    bool Place(Page& page, int width, int height, int& x, int& y);

    TextureRegistry& _textures;
    int _pageSize;
    std::vector<Page> _pages;
    std::unordered_map<Key, Glyph, KeyHash> _glyphs;
    size_t _hits = 0;
};

} // namespace Engine
