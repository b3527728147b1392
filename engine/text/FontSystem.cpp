/*
 * Turns a code point, pixel size and style into a glyph whose pixels lie in an atlas, using
 * SDL_ttf faces opened from font files held in memory. GetGlyph asks the glyph cache first, then
 * the primary face, then the fallback face, and stores whatever it ends with, misses included.
 * Glyphs, line metrics and kerning round the size in the same way, so the three agree. Faces and
 * file bytes are loaded on first need and kept; an open face reads from those bytes, so they must
 * outlive it.
 */
#include "engine/text/FontSystem.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Engine
{
namespace
{
bool IsBold(FontStyle style)
{
    return style == FontStyle::Bold || style == FontStyle::BoldItalic;
}
bool IsItalic(FontStyle style)
{
    return style == FontStyle::Italic || style == FontStyle::BoldItalic;
}
// Halves round away from zero and the result is at least 1: 15.5 gives 16, 0.3 gives 1.
int WholeSize(float pixelSize)
{
    return std::max(1, static_cast<int>(std::lround(pixelSize)));
}
// Advances and kerning are read unhinted at this size and scaled down: at small sizes the renderer rounds
// every advance up to a whole pixel and floors kerning, and words laid out from those numbers come apart.
// Common fonts have 2048 or 1000 units per em, so their own values come through exactly or nearly so.
constexpr int MeasureSize = 2048;
} // namespace

FontFaceFiles FontFaceFiles::FromCatalog(const std::map<std::string, std::string>& fonts)
{
    FontFaceFiles files;
    const std::pair<const char*, std::string FontFaceFiles::*> fields[] = {
        {"main", &FontFaceFiles::Regular},   {"bold", &FontFaceFiles::Bold},
        {"italic", &FontFaceFiles::Italic},  {"bold_italic", &FontFaceFiles::BoldItalic},
        {"cjk", &FontFaceFiles::CjkRegular}, {"cjk_bold", &FontFaceFiles::CjkBold},
    };
    for (const auto& [key, field] : fields)
    {
        auto it = fonts.find(key);
        // An empty path counts as absent, so the built-in default stays.
        if (it != fonts.end() && !it->second.empty())
            files.*field = it->second;
    }
    return files;
}

void FontSystem::FontDeleter::operator()(TTF_Font* font) const
{
    TTF_CloseFont(font);
}

FontSystem::FontSystem(FontFaceFiles files, TextureRegistry& textures)
    : _files(std::move(files)), _cache(textures)
{
    if (TTF_Init() != 0)
    {
        Log::Error("Cannot start the font renderer: {}", TTF_GetError());
        return;
    }
    _ttfStarted = true;
    _ready = Face(Primary, FontStyle::Regular, 16) != nullptr;
}

FontSystem::~FontSystem()
{
    // Faces must be closed while SDL_ttf still runs, so the map is emptied before TTF_Quit; left
    // to member destruction, they would be closed after it.
    _faces.clear();
    if (_ttfStarted)
        TTF_Quit();
}

const std::vector<uint8_t>* FontSystem::FileBytes(const std::string& path)
{
    if (path.empty())
        return nullptr;
    auto it = _fileBytes.find(path);
    if (it != _fileBytes.end())
        return it->second.get();
    // One sized read: a CJK face is tens of megabytes, and reading it a byte at a time took longer than
    // the rest of the start-up.
    std::unique_ptr<std::vector<uint8_t>> bytes;
    // Opened at the end so that tellg gives the size; an empty file, like one that fails to open,
    // leaves the result null.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size > 0 && in.seekg(0))
    {
        bytes = std::make_unique<std::vector<uint8_t>>(static_cast<size_t>(size));
        if (!in.read(reinterpret_cast<char*>(bytes->data()), size))
            bytes.reset();
    }
    if (!bytes)
        Log::Error("Font file {} cannot be read", path);
    // A failure is stored as null too, so a bad file is tried and logged once. The vector sits
    // behind a pointer and no entry is removed, so the returned address stays valid for the faces
    // that read from it.
    return _fileBytes.emplace(path, std::move(bytes)).first->second.get();
}

TTF_Font* FontSystem::Face(int level, FontStyle style, int size, bool measuring)
{
    if (!_ttfStarted)
        return nullptr;
    // Measuring is part of the key because hinting is set on the face itself: sharing one face
    // would mix hinted and unhinted numbers.
    FaceKey key{level, style, size, measuring};
    auto found = _faces.find(key);
    if (found != _faces.end())
        return found->second.get();

    // A styled file that is missing is not an error worth a face of its own: the upright file is
    // styled by the renderer instead.
    const std::string& upright = level == Primary ? _files.Regular : _files.CjkRegular;
    std::string styledPath;
    if (level == Primary)
        styledPath = style == FontStyle::Bold         ? _files.Bold
                     : style == FontStyle::Italic     ? _files.Italic
                     : style == FontStyle::BoldItalic ? _files.BoldItalic
                                                      : _files.Regular;
    else
        styledPath = IsBold(style) ? _files.CjkBold : _files.CjkRegular;

    int synthetic = TTF_STYLE_NORMAL;
    std::error_code ec;
    const std::vector<uint8_t>* bytes = nullptr;
    if (!styledPath.empty() && std::filesystem::is_regular_file(styledPath, ec))
    {
        bytes = FileBytes(styledPath);
        // The fallback level has no italic files of its own, so an italic fallback glyph is the
        // upright or bold file slanted by the renderer.
        bool fileIsItalic = level == Primary && IsItalic(style);
        if (IsItalic(style) && !fileIsItalic)
            synthetic |= TTF_STYLE_ITALIC;
    }
    else if (style == FontStyle::BoldItalic && level == Primary &&
             std::filesystem::is_regular_file(_files.Bold, ec))
    {
        // Bold italic without its own file keeps the real bold outlines and only has the slant
        // added.
        bytes = FileBytes(_files.Bold);
        synthetic |= TTF_STYLE_ITALIC;
    }
    if (!bytes)
    {
        // Reached when no styled file was found or its bytes could not be read; weight and slant
        // then both come from the renderer.
        bytes = FileBytes(upright);
        if (IsBold(style))
            synthetic |= TTF_STYLE_BOLD;
        if (IsItalic(style))
            synthetic |= TTF_STYLE_ITALIC;
    }
    if (level == Fallback && bytes)
        _fallbackLoaded = true;

    TTF_Font* font = nullptr;
    if (bytes)
    {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        // The 1 hands rw over to SDL_ttf, which closes it even when the font cannot be opened.
        font = TTF_OpenFontRW(rw, 1, size);
        if (!font)
            Log::Error("Font {} cannot be opened at {} px: {}", upright, size, TTF_GetError());
        else
        {
            TTF_SetFontStyle(font, synthetic);
            TTF_SetFontHinting(font, measuring ? TTF_HINTING_NONE : TTF_HINTING_LIGHT);
        }
    }
    // A null face is stored as well, so a failed combination is not opened or logged again for the
    // next glyph.
    auto& slot = _faces[key];
    slot.reset(font);
    return font;
}

FontMetrics FontSystem::Metrics(float pixelSize, FontStyle style)
{
    FontMetrics metrics;
    TTF_Font* font = Face(Primary, style, WholeSize(pixelSize));
    if (!font)
        return metrics;
    metrics.Ascent = static_cast<float>(TTF_FontAscent(font));
    // SDL_ttf gives the descent as a negative number below the baseline; FontMetrics wants it
    // positive.
    metrics.Descent = static_cast<float>(-TTF_FontDescent(font));
    metrics.LineHeight = static_cast<float>(TTF_FontLineSkip(font));
    return metrics;
}

Glyph FontSystem::GetGlyph(char32_t codePoint, float pixelSize, FontStyle style)
{
    const int size = WholeSize(pixelSize);
    GlyphCache::Key key{codePoint, size, style};
    if (const Glyph* cached = _cache.Find(key))
        return *cached;

    int level = Primary;
    TTF_Font* font = Face(Primary, style, size);
    if (!font || !TTF_GlyphIsProvided32(font, codePoint))
    {
        level = Fallback;
        font = Face(Fallback, style, size);
        if (font && !TTF_GlyphIsProvided32(font, codePoint))
            font = nullptr;
    }
    if (!font)
    {
        // Tracked by code point alone, so a missing character asked for at several sizes or styles
        // is logged once.
        if (_reportedMissing.insert(codePoint).second)
            Log::Warning("No font has a glyph for U+{:04X}", static_cast<uint32_t>(codePoint));
        return _cache.Add(key, Glyph{});
    }

    Glyph glyph;
    glyph.Found = true;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance);
    glyph.Advance = Advance(level, style, codePoint, size, advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered)
        SDL_FreeSurface(rendered);
    if (!rgba)
        return _cache.Add(key, glyph); // e.g. a space: advance only

    // SDL_ttf puts the pen origin at (max(0, -minX), ascent) in the surface; the bitmap is cropped to its
    // inked pixels so that atlas pages hold glyphs, not line boxes.
    const int originX = std::max(0, -minX);
    const int ascent = TTF_FontAscent(font);

    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // The box starts inside out, so right stays below left when no pixel has ink. For ink in
    // columns 2 to 6 and rows 5 to 14, with origin 0 and ascent 15, the glyph is 5 by 10 with
    // bearings 2 and 10.
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (pixels[static_cast<size_t>(y) * rgba->pitch + x * 4 + 3] != 0)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right >= left)
    {
        const int w = right - left + 1;
        const int h = bottom - top + 1;
        std::vector<uint8_t> block(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                uint8_t* out = &block[(static_cast<size_t>(y) * w + x) * 4];
                out[0] = out[1] = out[2] = 255; // white, so that a tint colours the glyph
                out[3] = pixels[static_cast<size_t>(top + y) * rgba->pitch + (left + x) * 4 + 3];
            }
        glyph.Width = static_cast<float>(w);
        glyph.Height = static_cast<float>(h);
        glyph.BearingX = static_cast<float>(left - originX);
        glyph.BearingY = static_cast<float>(ascent - top);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return _cache.Add(key, glyph, block.data(), w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return _cache.Add(key, glyph);
}

float FontSystem::Advance(int level, FontStyle style, char32_t codePoint, int size, int hinted)
{
    // An advance of 1024 at the measuring size gives 6.5 pixels at size 13. The hinted advance is
    // used only when the measuring face or its metrics cannot be had.
    TTF_Font* measure = Face(level, style, MeasureSize, true);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!measure || TTF_GlyphMetrics32(measure, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return static_cast<float>(hinted);
    return static_cast<float>(advance) * size / MeasureSize;
}

float FontSystem::Kerning(char32_t left, char32_t right, float pixelSize, FontStyle style)
{
    // Only the primary face is asked, so a pair with a character it lacks gets no kerning. A value
    // of -100 at the measuring size becomes about -0.78 at 16 pixels.
    TTF_Font* font = Face(Primary, style, MeasureSize, true);
    if (!font || !TTF_GlyphIsProvided32(font, left) || !TTF_GlyphIsProvided32(font, right))
        return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right)) * WholeSize(pixelSize) /
           MeasureSize;
}

} // namespace Engine
