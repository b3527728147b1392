#include "engine/render/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
uint8_t ToByte(float v)
{
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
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

void SdlRenderer::DropStaleTextures()
{
    for (auto it = _cache.begin(); it != _cache.end();)
    {
        if (_textures.Has(it->first))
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
        }
        else
            SDL_RenderSetClipRect(_renderer, nullptr);
        DrawCommandTriangles(cmd, texture);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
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
        SDL_SetRenderDrawColor(_renderer, ToByte(tint.R), ToByte(tint.G), ToByte(tint.B), ToByte(tint.A));
        SDL_RenderFillRectF(_renderer, &dst);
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
