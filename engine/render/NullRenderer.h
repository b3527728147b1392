#pragma once

#include "engine/render/IRenderer.h"

namespace Engine
{

// Draws nothing: logic tests and headless runs that want no pixels still see what a frame asked for.
class NullRenderer : public IRenderer
{
public:
    explicit NullRenderer(PixelSize size = {540, 960}) : _size(size) {}

    void Render(const DrawList& drawList, Color clearColor) override;
    void Present() override { ++_presentedFrames; }
    PixelSize OutputSize() const override { return _size; }
    // The clear colour over the whole output, since nothing else is drawn.
    std::vector<uint8_t> ReadPixels() override;
    bool SavePng(const std::filesystem::path& file) override;

    size_t LastCommandCount() const { return _lastCommands; }
    size_t LastTriangleCount() const { return _lastTriangles; }
    size_t RenderedFrames() const { return _renderedFrames; }
    size_t PresentedFrames() const { return _presentedFrames; }

private:
    PixelSize _size;
    Color _clear = Color::Black();
    size_t _lastCommands = 0;
    size_t _lastTriangles = 0;
    size_t _renderedFrames = 0;
    size_t _presentedFrames = 0;
};

} // namespace Engine
