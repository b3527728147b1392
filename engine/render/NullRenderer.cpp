/*
 * Render keeps only the clear colour and the frame's command and triangle counts; ReadPixels
 * builds an image from that colour on request, and SavePng writes the same image.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/PngFile.h"

#include <algorithm>

namespace Engine
{
namespace
{
uint8_t ToByte(float v)
{
    // Clamping comes first because converting an out-of-range float to a byte is undefined; adding
    // 0.5 rounds, so 0.5 gives 128.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

void NullRenderer::Render(const DrawList& drawList, Color clearColor)
{
    _clear = clearColor;
    _lastCommands = drawList.Commands().size();
    _lastTriangles = 0;
    for (const auto& cmd : drawList.Commands())
        _lastTriangles += cmd.Indices.size() / 3;
    ++_renderedFrames;
}

std::vector<uint8_t> NullRenderer::ReadPixels()
{
    std::vector<uint8_t> pixels(static_cast<size_t>(_size.Width) * _size.Height * 4);
    const uint8_t rgba[4] = {ToByte(_clear.R), ToByte(_clear.G), ToByte(_clear.B), ToByte(_clear.A)};
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = rgba[i % 4];
    return pixels;
}

bool NullRenderer::SavePng(const std::filesystem::path& file)
{
    return PngFile::Save(file, _size.Width, _size.Height, ReadPixels());
}

} // namespace Engine
