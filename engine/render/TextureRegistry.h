#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine
{

// A CPU-side image: Width x Height texels, 4 bytes each in the order R, G, B, A (straight alpha).
struct TextureImage
{
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
    uint32_t Version = 1; // bumped by every change so renderers know to upload again
    std::string Name;     // file or purpose, for logs
};

// Owner of every image the renderers may draw. Ids are never reused, so a stale id simply misses.
// Main-thread use only.
class TextureRegistry
{
public:
    static TextureRegistry& Main();

    // Returns 0 (and logs) when the size does not match the pixels.
    TextureId Register(int width, int height, std::vector<uint8_t> rgba, std::string name = {});
    // Loads a PNG (or any format SDL_image reads); 0 and an error log when it cannot.
    TextureId LoadPng(const std::filesystem::path& file);

    bool Has(TextureId id) const;
    const TextureImage* Find(TextureId id) const;
    Vec2 Size(TextureId id) const;
    uint32_t Version(TextureId id) const;

    bool Update(TextureId id, std::vector<uint8_t> rgba);
    // Copies a block of rows (pitch in bytes) into the image; false when it does not fit.
    bool UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba, int pitch);
    void Remove(TextureId id);
    size_t Count() const { return _images.size(); }

private:
    std::unordered_map<TextureId, TextureImage> _images;
    TextureId _nextId = 1;
};

} // namespace Engine
