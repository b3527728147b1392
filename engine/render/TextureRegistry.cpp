#include "engine/render/TextureRegistry.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

#include <cstring>

namespace Engine
{

TextureRegistry& TextureRegistry::Main()
{
    static TextureRegistry registry;
    return registry;
}

TextureId TextureRegistry::Register(int width, int height, std::vector<uint8_t> rgba, std::string name)
{
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
    {
        Log::Error("Texture '{}' rejected: {}x{} does not match {} bytes", name, width, height, rgba.size());
        return 0;
    }
    TextureId id = _nextId++;
    TextureImage image;
    image.Width = width;
    image.Height = height;
    image.Pixels = std::move(rgba);
    image.Name = std::move(name);
    _images.emplace(id, std::move(image));
    return id;
}

TextureId TextureRegistry::LoadPng(const std::filesystem::path& file)
{
    TextureImage image;
    if (!PngFile::Load(file, image))
        return 0;
    return Register(image.Width, image.Height, std::move(image.Pixels), file.string());
}

bool TextureRegistry::Has(TextureId id) const
{
    return _images.count(id) != 0;
}

const TextureImage* TextureRegistry::Find(TextureId id) const
{
    auto it = _images.find(id);
    return it == _images.end() ? nullptr : &it->second;
}

Vec2 TextureRegistry::Size(TextureId id) const
{
    const TextureImage* image = Find(id);
    return image ? Vec2{static_cast<float>(image->Width), static_cast<float>(image->Height)} : Vec2{};
}

uint32_t TextureRegistry::Version(TextureId id) const
{
    const TextureImage* image = Find(id);
    return image ? image->Version : 0;
}

bool TextureRegistry::Update(TextureId id, std::vector<uint8_t> rgba)
{
    auto it = _images.find(id);
    if (it == _images.end() || rgba.size() != it->second.Pixels.size())
        return false;
    it->second.Pixels = std::move(rgba);
    ++it->second.Version;
    return true;
}

bool TextureRegistry::UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba,
                                   int pitch)
{
    auto it = _images.find(id);
    if (it == _images.end() || x < 0 || y < 0 || width < 0 || height < 0)
        return false;
    TextureImage& image = it->second;
    if (x + width > image.Width || y + height > image.Height || pitch < width * 4)
        return false;
    for (int row = 0; row < height; ++row)
        std::memcpy(image.Pixels.data() + (static_cast<size_t>(y + row) * image.Width + x) * 4,
                    rgba + static_cast<size_t>(row) * pitch, static_cast<size_t>(width) * 4);
    ++image.Version;
    return true;
}

void TextureRegistry::Remove(TextureId id)
{
    _images.erase(id);
}

} // namespace Engine
