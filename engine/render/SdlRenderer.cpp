#include "engine/render/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

// Pictures are kept and blended as 32-bit words whose top byte is alpha.
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "RGBA32 words are read little-end first");

namespace Engine
{
namespace
{
uint8_t ToByte(float v)
{
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

uint32_t PackRgba(Color c)
{
    return static_cast<uint32_t>(ToByte(c.R)) | static_cast<uint32_t>(ToByte(c.G)) << 8 |
           static_cast<uint32_t>(ToByte(c.B)) << 16 | static_cast<uint32_t>(ToByte(c.A)) << 24;
}

// The whole pixels SDL's software renderer covers for a float rectangle: it truncates each number.
SDL_Rect TruncatedRect(const SDL_FRect& r)
{
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                    static_cast<int>(r.h)};
}

// Multiplies the tint into straight-alpha RGBA pixels the way SDL's modulating blit does (truncating), so
// that the plain blit of the result shows what the modulated one showed.
void Modulate(uint8_t* pixels, size_t count, uint32_t tint)
{
    const uint32_t mod[4] = {tint & 0xff, (tint >> 8) & 0xff, (tint >> 16) & 0xff, tint >> 24};
    for (size_t i = 0; i < count; ++i, pixels += 4)
        for (int k = 0; k < 4; ++k)
            pixels[k] = static_cast<uint8_t>(pixels[k] * mod[k] / 255);
}

SDL_Rect ClipToPixels(const RectF& clip)
{
    // Rounding outwards would let a neighbour's pixels bleed in; a clip covers the pixels whose centres it
    // holds.
    int left = static_cast<int>(std::lround(clip.X));
    int top = static_cast<int>(std::lround(clip.Y));
    int right = static_cast<int>(std::lround(clip.X + clip.W));
    int bottom = static_cast<int>(std::lround(clip.Y + clip.H));
    return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(PixelSize size, TextureRegistry& textures)
{
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.Width, size.Height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
    {
        Log::Error("Cannot create a {}x{} offscreen surface: {}", size.Width, size.Height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer)
    {
        Log::Error("Cannot create the offscreen renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(Token{}, renderer, surface, nullptr, textures);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool software,
                                                          TextureRegistry& textures)
{
    Uint32 flags = software ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer && !software)
    {
        Log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer)
    {
        Log::Error("Cannot create a renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(Token{}, renderer, nullptr, window, textures);
}

SdlRenderer::SdlRenderer(Token, SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window,
                         TextureRegistry& textures)
    : _renderer(renderer), _surface(surface), _window(window), _textures(textures)
{
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer()
{
    for (auto& [key, quad] : _prepared)
        if (quad.Texture)
            SDL_DestroyTexture(quad.Texture);
    for (auto& [id, cached] : _cache)
        SDL_DestroyTexture(cached.Texture);
    SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
}

SDL_Texture* SdlRenderer::TextureFor(TextureId id)
{
    const TextureImage* image = _textures.Find(id);
    if (!image)
        return nullptr;
    auto& cached = _cache[id];
    if (cached.Texture && cached.Version == image->Version)
        return cached.Texture;
    if (cached.Texture && (cached.Width != image->Width || cached.Height != image->Height))
    {
        SDL_DestroyTexture(cached.Texture);
        cached.Texture = nullptr;
    }
    if (!cached.Texture)
    {
        cached.Texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image->Width, image->Height);
        if (!cached.Texture)
        {
            Log::Error("Cannot create texture '{}': {}", image->Name, SDL_GetError());
            _cache.erase(id);
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.Texture, SDL_BLENDMODE_BLEND);
        // Glyphs and UI art are drawn at or near their own size; linear keeps scaled art smooth and costs
        // nothing at 1:1 since texel centres then land on pixel centres.
        SDL_SetTextureScaleMode(cached.Texture, SDL_ScaleModeLinear);
        cached.Width = image->Width;
        cached.Height = image->Height;
    }
    SDL_UpdateTexture(cached.Texture, nullptr, image->Pixels.data(), image->Width * 4);
    cached.Version = image->Version;
    ++_uploads;
    return cached.Texture;
}

size_t SdlRenderer::PreparedKeyHash::operator()(const PreparedKey& key) const
{
    size_t h = 1469598103934665603ull;
    for (uint32_t part :
         {key.Source, key.Version, static_cast<uint32_t>(key.SrcX), static_cast<uint32_t>(key.SrcY),
          static_cast<uint32_t>(key.SrcW), static_cast<uint32_t>(key.SrcH), static_cast<uint32_t>(key.Width),
          static_cast<uint32_t>(key.Height), key.Tint})
        h = (h ^ part) * 1099511628211ull;
    return h;
}

bool SdlRenderer::Prepare(const PreparedKey& key, PreparedQuad& quad)
{
    quad.Pixels.assign(static_cast<size_t>(quad.Width) * quad.Height, 0);
    if (key.Source == 0)
        std::fill(quad.Pixels.begin(), quad.Pixels.end(), key.Tint); // RGBA32 bytes as read little-end first
    else
    {
        const TextureImage* image = _textures.Find(key.Source);
        SDL_Surface* source = image ? SDL_CreateRGBSurfaceWithFormatFrom(
                                          const_cast<uint8_t*>(image->Pixels.data()), image->Width,
                                          image->Height, 32, image->Width * 4, SDL_PIXELFORMAT_RGBA32)
                                    : nullptr;
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(quad.Pixels.data(), quad.Width, quad.Height,
                                                                 32, quad.Width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect src{key.SrcX, key.SrcY, key.SrcW, key.SrcH};
        bool ok = source && target;
        if (ok && (src.w != quad.Width || src.h != quad.Height))
            ok = SDL_SoftStretchLinear(source, &src, target, nullptr) == 0; // what a scaled copy samples
        else if (ok)
        {
            SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_Rect whole{0, 0, quad.Width, quad.Height};
            ok = SDL_BlitSurface(source, &src, target, &whole) == 0;
        }
        SDL_FreeSurface(source);
        SDL_FreeSurface(target);
        if (!ok)
        {
            Log::Error("Cannot prepare a {}x{} picture for drawing: {}", quad.Width, quad.Height,
                       SDL_GetError());
            return false;
        }
        if (key.Tint != 0xffffffffu)
            Modulate(reinterpret_cast<uint8_t*>(quad.Pixels.data()), quad.Pixels.size(), key.Tint);
    }
    if (_surface)
        return true; // blended straight into the frame
    // The frame's own format: a copy between two formats takes SDL's slow per-pixel blit.
    quad.Texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, quad.Width,
                                     quad.Height);
    if (!quad.Texture || SDL_UpdateTexture(quad.Texture, nullptr, quad.Pixels.data(), quad.Width * 4) != 0)
    {
        Log::Error("Cannot prepare a {}x{} picture for drawing: {}", quad.Width, quad.Height, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(quad.Texture, SDL_BLENDMODE_BLEND);
    std::vector<uint32_t>().swap(quad.Pixels); // the texture holds them now
    return true;
}

void SdlRenderer::Release(PreparedMap::iterator it)
{
    if (it->second.Texture)
        SDL_DestroyTexture(it->second.Texture);
    _preparedBytes -= static_cast<size_t>(it->second.Width) * it->second.Height * 4;
    _prepared.erase(it);
}

namespace
{
// Straight-alpha "over" on rows of RGBA32 pixels: out = (d * (256 - w) + s * w) / 256 per channel, where the
// weight w is alpha with 255 taken as 256 so that opaque texels land exactly; the alpha channel blends
// towards opaque. Two pixels at a time in 16-bit lanes, which every SIMD unit multiplies natively.
using Bytes8 = uint8_t __attribute__((vector_size(8)));
using Lanes8 = uint16_t __attribute__((vector_size(16)));

inline uint32_t BlendPixel(uint32_t dp, uint32_t sp)
{
    const uint32_t w = (sp >> 24) + (sp >> 31);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        const uint32_t sc = shift == 24 ? 255 : (sp >> shift) & 0xff, dc = (dp >> shift) & 0xff;
        out |= ((dc * (256 - w) + sc * w) >> 8) << shift;
    }
    return out;
}

void BlendRow(uint32_t* __restrict d, const uint32_t* __restrict s, int count)
{
    int x = 0;
    for (; x + 2 <= count; x += 2)
    {
        Bytes8 sb, db;
        std::memcpy(&sb, s + x, 8);
        std::memcpy(&db, d + x, 8);
        const Lanes8 sw = __builtin_convertvector(sb, Lanes8);
        const Lanes8 dw = __builtin_convertvector(db, Lanes8);
        Lanes8 w = __builtin_shufflevector(sw, sw, 3, 3, 3, 3, 7, 7, 7, 7);
        w += w >> 7;
        const Lanes8 opaque = {0, 0, 0, 255, 0, 0, 0, 255};
        const Lanes8 colour = {255, 255, 255, 0, 255, 255, 255, 0};
        const Lanes8 blended = (dw * (256 - w) + ((sw & colour) | opaque) * w) >> 8;
        const Bytes8 out = __builtin_convertvector(blended, Bytes8);
        std::memcpy(d + x, &out, 8);
    }
    for (; x < count; ++x)
        d[x] = BlendPixel(d[x], s[x]);
}
} // namespace

void SdlRenderer::BlendInto(const PreparedQuad& quad, const SDL_Rect& dst)
{
    SDL_Rect visible = dst;
    const SDL_Rect clip{_clip[0], _clip[1], _clip[2], _clip[3]};
    if (_hasClip && !SDL_IntersectRect(&dst, &clip, &visible))
        return;
    SDL_Rect frame{0, 0, _surface->w, _surface->h};
    if (!SDL_IntersectRect(&visible, &frame, &visible))
        return;
    SDL_RenderFlush(_renderer); // what SDL still holds is drawn first, so the order stays as listed
    const int pitch = _surface->pitch / 4;
    auto* out = static_cast<uint32_t*>(_surface->pixels);
    for (int y = visible.y; y < visible.y + visible.h; ++y)
        BlendRow(out + static_cast<size_t>(y) * pitch + visible.x,
                 quad.Pixels.data() + static_cast<size_t>(y - dst.y) * quad.Width + (visible.x - dst.x),
                 visible.w);
}

bool SdlRenderer::DrawPrepared(const PreparedKey& key, const SDL_Rect& dst)
{
    auto it = _prepared.find(key);
    if (it != _prepared.end() && key.Source == 0 && (it->second.Width < dst.w || it->second.Height < dst.h))
    {
        // A fill larger than any before: grow the block, by doubling so that growing stays rare.
        Release(it);
        it = _prepared.end();
    }
    if (it == _prepared.end())
    {
        PreparedQuad quad;
        quad.Width = key.Source ? key.Width : 16;
        quad.Height = key.Source ? key.Height : 16;
        while (key.Source == 0 && quad.Width < dst.w)
            quad.Width *= 2;
        while (key.Source == 0 && quad.Height < dst.h)
            quad.Height *= 2;
        if (!Prepare(key, quad))
        {
            if (quad.Texture)
                SDL_DestroyTexture(quad.Texture);
            return false;
        }
        _preparedBytes += static_cast<size_t>(quad.Width) * quad.Height * 4;
        it = _prepared.emplace(key, std::move(quad)).first;
    }
    PreparedQuad& quad = it->second;
    quad.LastFrame = _frame;
    if (!quad.Texture)
    {
        BlendInto(quad, dst);
        return true;
    }
    SDL_Rect src{0, 0, dst.w, dst.h};
    SDL_RenderCopy(_renderer, quad.Texture, &src, &dst);
    return true;
}

void SdlRenderer::TrimPrepared()
{
    if (_preparedBytes <= _preparedBudget)
        return;
    std::vector<std::pair<uint64_t, PreparedKey>> byAge;
    byAge.reserve(_prepared.size());
    for (const auto& [key, quad] : _prepared)
        if (quad.LastFrame !=
            _frame) // what this frame drew is kept, or the next frame would prepare it again
            byAge.emplace_back(quad.LastFrame, key);
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [age, key] : byAge)
    {
        if (_preparedBytes <= _preparedBudget)
            break;
        Release(_prepared.find(key));
    }
}

void SdlRenderer::DropStaleTextures()
{
    for (auto it = _prepared.begin(); it != _prepared.end();)
    {
        auto next = std::next(it);
        if (it->first.Source != 0 && _textures.Version(it->first.Source) != it->first.Version)
            Release(it);
        it = next;
    }
    for (auto it = _cache.begin(); it != _cache.end();)
    {
        if (_textures.IsResident(it->first)) // a let-go picture's copy goes with it
        {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.Texture);
        it = _cache.erase(it);
    }
}

void SdlRenderer::Render(const DrawList& drawList, Color clearColor)
{
    DropStaleTextures();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, ToByte(clearColor.R), ToByte(clearColor.G), ToByte(clearColor.B),
                           ToByte(clearColor.A));
    SDL_RenderClear(_renderer);
    _opaqueFrame = ToByte(clearColor.A) == 255;

    for (const DrawCommand& cmd : drawList.Commands())
    {
        if (cmd.Vertices.empty() || cmd.Indices.empty())
            continue;
        SDL_Texture* texture = nullptr;
        if (cmd.Texture != 0)
        {
            texture = TextureFor(cmd.Texture);
            if (!texture)
                continue; // a texture that is gone draws nothing rather than a coloured block
        }
        if (cmd.HasClip)
        {
            SDL_Rect clip = ClipToPixels(cmd.Clip);
            if (clip.w == 0 || clip.h == 0)
                continue;
            SDL_RenderSetClipRect(_renderer, &clip);
            _hasClip = true;
            std::copy_n(&clip.x, 4, _clip);
        }
        else
        {
            SDL_RenderSetClipRect(_renderer, nullptr);
            _hasClip = false;
        }
        DrawCommandTriangles(cmd, texture);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    TrimPrepared();
    ++_frame;
}

// Axis-aligned, unrotated, evenly tinted quads: the software renderer blits those many times faster
// than it rasterises triangles, and such quads are nearly everything the UI draws.
bool SdlRenderer::DrawAsRect(const DrawCommand& cmd, size_t firstIndex, SDL_Texture* texture)
{
    const auto& idx = cmd.Indices;
    if (firstIndex + 6 > idx.size())
        return false;
    int a = idx[firstIndex];
    if (a < 0 || static_cast<size_t>(a) + 4 > cmd.Vertices.size())
        return false;
    const int expected[6] = {a, a + 1, a + 2, a, a + 2, a + 3};
    for (int i = 0; i < 6; ++i)
        if (idx[firstIndex + i] != expected[i])
            return false;
    const DrawVertex* v = &cmd.Vertices[a];
    if (v[0].Position.Y != v[1].Position.Y || v[1].Position.X != v[2].Position.X ||
        v[2].Position.Y != v[3].Position.Y || v[3].Position.X != v[0].Position.X)
        return false;
    if (v[1].Position.X <= v[0].Position.X || v[3].Position.Y <= v[0].Position.Y)
        return false;
    if (!(v[0].Tint == v[1].Tint && v[0].Tint == v[2].Tint && v[0].Tint == v[3].Tint))
        return false;
    const Color tint = v[0].Tint;
    SDL_FRect dst{v[0].Position.X, v[0].Position.Y, v[1].Position.X - v[0].Position.X,
                  v[3].Position.Y - v[0].Position.Y};
    if (!texture)
    {
        const uint32_t rgba = PackRgba(tint);
        if (rgba >> 24 == 0)
            return true; // blends to exactly what is there
        SDL_Rect pixels = TruncatedRect(dst);
        pixels.w = std::max(pixels.w, 1);
        pixels.h = std::max(pixels.h, 1);
        if (rgba >> 24 != 255 && _prepareQuads)
        {
            // Every part of a fill looks the same, so only the part on the screen needs a block that big.
            PixelSize out = OutputSize();
            SDL_Rect screen{0, 0, out.Width, out.Height}, visible;
            if (!SDL_IntersectRect(&pixels, &screen, &visible))
                return true;
            if (DrawPrepared(PreparedKey{0, 0, 0, 0, 0, 0, 0, 0, rgba}, visible))
                return true;
        }
        // Opaque: blending would give the same bytes, the plain fill gives them sooner.
        SDL_SetRenderDrawBlendMode(_renderer, rgba >> 24 == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, ToByte(tint.R), ToByte(tint.G), ToByte(tint.B), ToByte(tint.A));
        SDL_RenderFillRect(_renderer, &pixels);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        return true;
    }
    if (v[0].UV.Y != v[1].UV.Y || v[1].UV.X != v[2].UV.X || v[2].UV.Y != v[3].UV.Y ||
        v[3].UV.X != v[0].UV.X || v[1].UV.X <= v[0].UV.X || v[3].UV.Y <= v[0].UV.Y)
        return false;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const float src[4] = {v[0].UV.X * w, v[0].UV.Y * h, v[1].UV.X * w, v[3].UV.Y * h};
    int whole[4];
    for (int i = 0; i < 4; ++i)
    {
        whole[i] = static_cast<int>(std::lround(src[i]));
        if (std::abs(src[i] - static_cast<float>(whole[i])) > 1e-3f)
            return false; // sub-texel UVs need the triangle path to sample exactly
    }
    SDL_Rect srcRect{whole[0], whole[1], whole[2] - whole[0], whole[3] - whole[1]};
    // Scaling or modulating sends SDL's software blit down a path many times slower per pixel, so those
    // pictures are drawn from a copy already scaled and tinted. Pieces of a sheet at their own size (glyphs)
    // stay on the direct path: there are many and each is small.
    const uint32_t rgba = PackRgba(tint);
    SDL_Rect pixels = TruncatedRect(dst);
    const bool scaled = pixels.w != srcRect.w || pixels.h != srcRect.h;
    const bool wholePicture = srcRect.x == 0 && srcRect.y == 0 && srcRect.w == w && srcRect.h == h;
    if (_prepareQuads && pixels.w > 0 && pixels.h > 0 && (scaled || (wholePicture && rgba != 0xffffffffu)))
    {
        PreparedKey key{cmd.Texture, _textures.Version(cmd.Texture),
                        srcRect.x,   srcRect.y,
                        srcRect.w,   srcRect.h,
                        pixels.w,    pixels.h,
                        rgba};
        if (DrawPrepared(key, pixels))
            return true;
    }
    SDL_SetTextureColorMod(texture, ToByte(tint.R), ToByte(tint.G), ToByte(tint.B));
    SDL_SetTextureAlphaMod(texture, ToByte(tint.A));
    SDL_RenderCopyF(_renderer, texture, &srcRect, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void SdlRenderer::DrawCommandTriangles(const DrawCommand& cmd, SDL_Texture* texture)
{
    _vertices.clear();
    _indices.clear();
    auto flush = [&]
    {
        if (_indices.empty())
            return;
        if (SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data(), static_cast<int>(_indices.size())) != 0)
            Log::Error("Drawing failed: {}", SDL_GetError());
        _vertices.clear();
        _indices.clear();
    };
    auto toSdl = [](const DrawVertex& v)
    {
        return SDL_Vertex{SDL_FPoint{v.Position.X, v.Position.Y},
                          SDL_Color{ToByte(v.Tint.R), ToByte(v.Tint.G), ToByte(v.Tint.B), ToByte(v.Tint.A)},
                          SDL_FPoint{v.UV.X, v.UV.Y}};
    };
    const int vertexCount = static_cast<int>(cmd.Vertices.size());
    if (!_software)
    {
        // The GPU takes the batch as it is; only indices that point nowhere are refused.
        if (std::any_of(cmd.Indices.begin(), cmd.Indices.end(),
                        [&](int i) { return i < 0 || i >= vertexCount; }))
        {
            Log::Error("Draw command with an index outside its {} vertices skipped", vertexCount);
            return;
        }
        for (const DrawVertex& v : cmd.Vertices)
            _vertices.push_back(toSdl(v));
        _indices.assign(cmd.Indices.begin(), cmd.Indices.end() - cmd.Indices.size() % 3);
        flush();
        return;
    }
    for (size_t i = 0; i + 3 <= cmd.Indices.size();)
    {
        if (DrawAsRect(cmd, i, texture))
        {
            i += 6;
            continue;
        }
        flush(); // keeps the draw order between blitted rectangles and triangles
        for (int k = 0; k < 3; ++k, ++i)
        {
            int index = cmd.Indices[i];
            if (index < 0 || index >= vertexCount)
                continue;
            const DrawVertex& v = cmd.Vertices[index];
            _indices.push_back(static_cast<int>(_vertices.size()));
            _vertices.push_back(toSdl(v));
        }
        if (_indices.size() % 3 != 0)
            _indices.resize(_indices.size() - _indices.size() % 3);
    }
    flush();
}

void SdlRenderer::Present()
{
    if (_window)
        SDL_RenderPresent(_renderer);
    else
        SDL_RenderFlush(_renderer);
}

PixelSize SdlRenderer::OutputSize() const
{
    PixelSize size;
    SDL_GetRendererOutputSize(_renderer, &size.Width, &size.Height);
    return size;
}

std::vector<uint8_t> SdlRenderer::ReadPixels()
{
    PixelSize size = OutputSize();
    std::vector<uint8_t> pixels(static_cast<size_t>(size.Width) * size.Height * 4);
    SDL_RenderFlush(_renderer);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.Width * 4) != 0)
    {
        Log::Error("Cannot read the frame's pixels: {}", SDL_GetError());
        return {};
    }
    // Blending over an opaque frame keeps it opaque; the fast blit's alpha rounds a little below that.
    if (_opaqueFrame)
        for (size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 255;
    return pixels;
}

bool SdlRenderer::SavePng(const std::filesystem::path& file)
{
    PixelSize size = OutputSize();
    std::vector<uint8_t> pixels = ReadPixels();
    if (pixels.empty())
        return false;
    return PngFile::Save(file, size.Width, size.Height, pixels);
}

} // namespace Engine
