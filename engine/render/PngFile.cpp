#include "engine/render/PngFile.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>

namespace Engine
{
namespace
{
uint32_t BigEndian(const uint8_t* bytes, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

// Takes a size any decoder would: positive, and small enough that width * height * 4 cannot overflow.
bool TakeSize(uint32_t w, uint32_t h, int& width, int& height)
{
    constexpr uint32_t Largest = 1u << 15;
    if (w == 0 || h == 0 || w > Largest || h > Largest)
        return false;
    width = static_cast<int>(w), height = static_cast<int>(h);
    return true;
}

bool ReadPngSize(std::ifstream& in, int& width, int& height)
{
    // Signature, then the IHDR chunk, which must come first: length 13, type, width, height.
    static constexpr std::array<uint8_t, 16> Start = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,
                                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::array<uint8_t, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        !std::equal(Start.begin(), Start.end(), header.begin()))
        return false;
    return TakeSize(BigEndian(&header[16], 4), BigEndian(&header[20], 4), width, height);
}

bool ReadJpegSize(std::ifstream& in, int& width, int& height)
{
    uint8_t soi[2];
    if (!in.read(reinterpret_cast<char*>(soi), 2) || soi[0] != 0xFF || soi[1] != 0xD8)
        return false;
    for (;;)
    {
        int marker = in.get();
        if (marker != 0xFF)
            return false;
        while (marker == 0xFF) // any number of fill bytes may come before a marker
            marker = in.get();
        if (marker == std::char_traits<char>::eof())
            return false;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no length follows these
        if (marker == 0xD9 || marker == 0xDA)
            return false; // the image's end or its data with no frame header before
        uint8_t length[2];
        if (!in.read(reinterpret_cast<char*>(length), 2))
            return false;
        const uint32_t segment = BigEndian(length, 2);
        if (segment < 2)
            return false;
        // Frame headers are C0-CF but for C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
        {
            uint8_t frame[5]; // precision, height, width
            if (segment < 2 + sizeof frame || !in.read(reinterpret_cast<char*>(frame), sizeof frame))
                return false;
            // A height of 0 is given later, after the scan: only a decode finds it.
            return TakeSize(BigEndian(&frame[3], 2), BigEndian(&frame[1], 2), width, height);
        }
        if (!in.seekg(segment - 2, std::ios::cur))
            return false;
    }
}
} // namespace

bool PngFile::ReadSize(const std::filesystem::path& file, int& width, int& height)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    const int first = in.peek();
    if (first == 0x89)
        return ReadPngSize(in, width, height);
    if (first == 0xFF)
        return ReadJpegSize(in, width, height);
    return false;
}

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
