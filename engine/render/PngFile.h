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
    static bool Save(const std::filesystem::path& file, int width, int height,
                     const std::vector<uint8_t>& rgba);
};

} // namespace Engine
