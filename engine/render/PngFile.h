#pragma once

#include "engine/render/TextureRegistry.h"

#include <filesystem>

namespace Engine
{

// Image files through SDL_image, always as straight-alpha RGBA bytes.
class PngFile
{
public:
    static bool Load(const std::filesystem::path& file, TextureImage& out);
    // The picture's size from the file's header alone (a PNG's IHDR, a JPEG's frame header), without
    // decoding it: false for another format or a header that is damaged or cut short.
    static bool ReadSize(const std::filesystem::path& file, int& width, int& height);
    static bool Save(const std::filesystem::path& file, int width, int height,
                     const std::vector<uint8_t>& rgba);
};

} // namespace Engine
