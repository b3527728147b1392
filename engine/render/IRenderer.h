#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine
{

struct PixelSize
{
    int Width = 0;
    int Height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

class IRenderer
{
public:
    virtual ~IRenderer() = default;
    virtual void Render(const DrawList& drawList, Color clearColor) = 0;
    virtual void Present() = 0;
    virtual PixelSize OutputSize() const = 0;
    // The last rendered frame as straight RGBA bytes, row by row from the top.
    virtual std::vector<uint8_t> ReadPixels() = 0;
    virtual bool SavePng(const std::filesystem::path& file) = 0;
};

} // namespace Engine
