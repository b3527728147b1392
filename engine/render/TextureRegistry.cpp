/*
 * Keeps images in a map under increasing ids and tracks how many bytes their pixels occupy.
 * Entries arrive through Insert, either with pixels that Add has checked and counted or, for files
 * read on demand, with a size alone. Find and UpdateRegion decode absent pixels through Reload,
 * while Size and Version answer from the entry as it stands. NoteDrawn advances the frame counter,
 * stamps what a draw list uses, then evicts older file pictures until the total fits the budget.
 * That total must change together with Resident, because eviction relies on it.
 */
#include "engine/render/TextureRegistry.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

#include <algorithm>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine
{

TextureRegistry& TextureRegistry::Main()
{
    static TextureRegistry registry;
    return registry;
}

TextureId TextureRegistry::Register(int width, int height, std::vector<uint8_t> rgba, std::string name)
{
    TextureImage image;
    image.Width = width;
    image.Height = height;
    image.Pixels = std::move(rgba);
    image.Name = std::move(name);
    return Add(std::move(image));
}

TextureId TextureRegistry::Add(TextureImage image)
{
    const int width = image.Width, height = image.Height;
    // The cast makes the whole product size_t, so large dimensions do not overflow int. A 2x3
    // image needs exactly 24 bytes.
    if (width <= 0 || height <= 0 || image.Pixels.size() != static_cast<size_t>(width) * height * 4)
    {
        Log::Error("Texture '{}' rejected: {}x{} does not match {} bytes", image.Name, width, height,
                   image.Pixels.size());
        return 0;
    }
    _residentBytes += image.Pixels.size();
    return Insert(std::move(image), true);
}

TextureId TextureRegistry::Insert(TextureImage image, bool resident)
{
    TextureId id = _nextId++;
    Entry entry;
    entry.Image = std::move(image);
    // NoteDrawn increments the frame before comparing, so a picture loaded in frame 7 and absent
    // from the next list already counts as older in frame 8.
    entry.LastUse = _frame;
    entry.Resident = resident;
    _images.emplace(id, std::move(entry));
    return id;
}

TextureId TextureRegistry::LoadPng(const std::filesystem::path& file)
{
    TextureImage image;
    // When the header gives no size, control falls through to the full decode below.
    if (_readsOnDemand && PngFile::ReadSize(file, image.Width, image.Height))
    {
        image.Name = file.string();
        image.File = file;
        return Insert(std::move(image), false);
    }
    if (!PngFile::Load(file, image))
        return 0;
    return RegisterFile(std::move(image), file);
}

TextureId TextureRegistry::RegisterFile(TextureImage image, const std::filesystem::path& file)
{
    image.Name = file.string();
    image.File = file;
    image.Version = 1;
    return Add(std::move(image));
}

bool TextureRegistry::Has(TextureId id) const
{
    return _images.count(id) != 0;
}

bool TextureRegistry::IsResident(TextureId id) const
{
    auto it = _images.find(id);
    return it != _images.end() && it->second.Resident;
}

const TextureImage* TextureRegistry::Find(TextureId id) const
{
    auto it = _images.find(id);
    if (it == _images.end())
        return nullptr;
    // A failed reload leaves the entry non-resident, so the next Find tries the file again.
    if (!it->second.Resident && !Reload(it->second))
        return nullptr;
    return &it->second.Image;
}

Vec2 TextureRegistry::Size(TextureId id) const
{
    auto it = _images.find(id);
    return it != _images.end()
               ? Vec2{static_cast<float>(it->second.Image.Width), static_cast<float>(it->second.Image.Height)}
               : Vec2{};
}

uint32_t TextureRegistry::Version(TextureId id) const
{
    auto it = _images.find(id);
    return it != _images.end() ? it->second.Image.Version : 0;
}

bool TextureRegistry::Update(TextureId id, std::vector<uint8_t> rgba)
{
    auto it = _images.find(id);
    if (it == _images.end())
        return false;
    TextureImage& image = it->second.Image;
    if (rgba.size() != static_cast<size_t>(image.Width) * image.Height * 4)
        return false;
    // The new pixels have the same size as the old, so the total grows only if none were held.
    if (!it->second.Resident)
        _residentBytes += rgba.size(), it->second.Resident = true;
    image.Pixels = std::move(rgba);
    ++image.Version;
    return true;
}

bool TextureRegistry::UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba,
                                   int pitch)
{
    auto it = _images.find(id);
    if (it == _images.end() || x < 0 || y < 0 || width < 0 || height < 0)
        return false;
    TextureImage& image = it->second.Image;
    if (x + width > image.Width || y + height > image.Height || pitch < width * 4)
        return false;
    // A partial write needs the surrounding pixels, so they are read first; Update replaces
    // everything and can skip this.
    if (!it->second.Resident && !Reload(it->second))
        return false;
    // The source advances by pitch, the target by the image width: in an image 10 wide, a block at
    // x 2, y 3 starts at byte (3 * 10 + 2) * 4 = 128.
    for (int row = 0; row < height; ++row)
        std::memcpy(image.Pixels.data() + (static_cast<size_t>(y + row) * image.Width + x) * 4,
                    rgba + static_cast<size_t>(row) * pitch, static_cast<size_t>(width) * 4);
    ++image.Version;
    return true;
}

void TextureRegistry::Remove(TextureId id)
{
    auto it = _images.find(id);
    if (it == _images.end())
        return;
    // An evicted picture was already subtracted by Evict.
    if (it->second.Resident)
        _residentBytes -= it->second.Image.Pixels.size();
    _images.erase(it);
}

void TextureRegistry::Evict(Entry& entry)
{
    // Must precede the swap, after which the size is zero.
    _residentBytes -= entry.Image.Pixels.size();
    std::vector<uint8_t>().swap(entry.Image.Pixels); // "= {}" would keep the capacity
    entry.Resident = false;
}

bool TextureRegistry::Reload(Entry& entry) const
{
    TextureImage fresh;
    // The size is already in use through Size, so a file whose dimensions have changed is refused.
    if (!PngFile::Load(entry.Image.File, fresh) || fresh.Width != entry.Image.Width ||
        fresh.Height != entry.Image.Height)
    {
        Log::Error("Picture {} cannot be read as {}x{}; it draws nothing", entry.Image.File.string(),
                   entry.Image.Width, entry.Image.Height);
        return false;
    }
    entry.Image.Pixels = std::move(fresh.Pixels);
    ++entry.Image.Version; // renderers dropped their copies and upload it again
    entry.Resident = true;
    _residentBytes += entry.Image.Pixels.size();
    return true;
}

void TextureRegistry::NoteDrawn(const DrawList& list)
{
    ++_frame;
    for (const DrawCommand& cmd : list.Commands())
        if (cmd.Texture != 0)
            if (auto it = _images.find(cmd.Texture); it != _images.end())
                it->second.LastUse = _frame;
    if (_budget == 0 || _residentBytes <= _budget)
        return;
    std::vector<std::pair<uint64_t, TextureId>> candidates;
    // Only pictures with a file can be read again, so those registered from memory stay. Anything
    // in the current list stays too, even if the budget is exceeded.
    for (const auto& [id, entry] : _images)
        if (entry.Resident && !entry.Image.File.empty() && entry.LastUse < _frame)
            candidates.emplace_back(entry.LastUse, id);
    // Pairs sort by frame, then id: (3, 9) goes before (5, 2).
    std::sort(candidates.begin(), candidates.end());
    bool evicted = false;
    for (const auto& [lastUse, id] : candidates)
    {
        // Checked before each eviction: with a budget of 100 and 130 held, two pictures of 20 go
        // (110, then 90) and the rest stay.
        if (_residentBytes <= _budget)
            break;
        Evict(_images.at(id));
        evicted = true;
    }
#ifdef __GLIBC__
    // Pictures are large enough that the allocator keeps what they freed for itself, and the process would
    // stay as big as if it had kept them: hand the free pages back.
    if (evicted)
        malloc_trim(0);
#endif
}

} // namespace Engine
