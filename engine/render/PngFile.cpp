#include "engine/render/PngFile.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Engine
{

bool PngFile::Load(const std::filesystem::path& file, TextureImage& out)
{
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded)
    {
        Log::Error("Cannot load image {}: {}", file.string(), IMG_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
    {
        Log::Error("Cannot convert image {}: {}", file.string(), SDL_GetError());
        return false;
    }
    out.Width = rgba->w;
    out.Height = rgba->h;
    out.Pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.Pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out.Name = file.string();
    return true;
}

bool PngFile::Save(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba)
{
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
    {
        Log::Error("Cannot save image {}: no pixels", file.string());
        return false;
    }
    // The surface only borrows the bytes; IMG_SavePNG does not write through it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
    {
        Log::Error("Cannot save image {}: {}", file.string(), SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok)
        Log::Error("Cannot save image {}: {}", file.string(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace Engine
