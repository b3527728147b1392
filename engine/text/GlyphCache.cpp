/*
 * Stores glyphs by key and copies their pixels into atlas textures created through the registry.
 * Add tries the newest page only; when the glyph does not fit there, a fresh page is registered
 * and the earlier ones get no more glyphs. The registry is held by reference and must outlive the
 * cache, whose destructor removes the pages.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>

namespace Engine
{
namespace
{
// Keeps linear filtering from pulling in a neighbour's edge.
constexpr int Padding = 1;
} // namespace

size_t GlyphCache::KeyHash::operator()(const Key& key) const
{
    return (static_cast<size_t>(key.CodePoint) * 1315423911u) ^ (static_cast<size_t>(key.PixelSize) << 3) ^
           static_cast<size_t>(key.Style);
}

GlyphCache::GlyphCache(TextureRegistry& textures, int pageSize) : _textures(textures), _pageSize(pageSize) {}

GlyphCache::~GlyphCache()
{
    for (const auto& page : _pages)
        _textures.Remove(page.Texture);
}

const Glyph* GlyphCache::Find(const Key& key)
{
    auto it = _glyphs.find(key);
    if (it == _glyphs.end())
        return nullptr;
    ++_hits;
    return &it->second;
}

// Moves to a new shelf before checking the height, so a failed call may still have changed the
// page. On a page 1024 wide, a box of 30 at ShelfX 1000 starts a new shelf, while one of 24 still
// fits.
bool GlyphCache::Place(Page& page, int width, int height, int& x, int& y)
{
    if (page.ShelfX + width > page.Width)
    {
        page.ShelfY += page.ShelfHeight;
        page.ShelfX = 0;
        page.ShelfHeight = 0;
    }
    if (page.ShelfY + height > page.Height || width > page.Width)
        return false;
    x = page.ShelfX;
    y = page.ShelfY;
    page.ShelfX += width;
    page.ShelfHeight = std::max(page.ShelfHeight, height);
    return true;
}

const Glyph& GlyphCache::Add(const Key& key, Glyph glyph, const uint8_t* rgba, int pitch)
{
    int w = static_cast<int>(glyph.Width);
    int h = static_cast<int>(glyph.Height);
    if (rgba && w > 0 && h > 0)
    {
        int boxW = w + Padding;
        int boxH = h + Padding;
        int x = 0, y = 0;
        Page* page = _pages.empty() ? nullptr : &_pages.back();
        if (!page || !Place(*page, boxW, boxH, x, y))
        {
            Page fresh;
            // A glyph larger than the page size gets a page big enough for it, so the Place call
            // below cannot fail.
            fresh.Width = std::max(_pageSize, boxW);
            fresh.Height = std::max(_pageSize, boxH);
            // Transparent white, not transparent black: filtering across a glyph's edge then fades its
            // alpha without darkening its colour.
            std::vector<uint8_t> blank(static_cast<size_t>(fresh.Width) * fresh.Height * 4, 255);
            for (size_t i = 3; i < blank.size(); i += 4)
                blank[i] = 0;
            fresh.Texture = _textures.Register(fresh.Width, fresh.Height, std::move(blank),
                                               "glyph atlas " + std::to_string(_pages.size()));
            _pages.push_back(fresh);
            page = &_pages.back();
            Place(*page, boxW, boxH, x, y);
        }
        // Only the glyph itself is written, so the padding to its right and below stays
        // transparent.
        _textures.UpdateRegion(page->Texture, x, y, w, h, rgba, pitch);
        glyph.Atlas = page->Texture;
        glyph.UvMin = {static_cast<float>(x) / page->Width, static_cast<float>(y) / page->Height};
        glyph.UvMax = {static_cast<float>(x + w) / page->Width, static_cast<float>(y + h) / page->Height};
    }
    else
    {
        glyph.Atlas = 0;
    }
    return _glyphs.insert_or_assign(key, glyph).first->second;
}

} // namespace Engine
