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
    // Set for pictures read from a file: when the budget is spent they may be let go and read again.
    std::filesystem::path File;
};

// Owner of every image the renderers may draw. Ids are never reused, so a stale id simply misses.
// With a budget, pictures read from files that were not drawn lately are let go, least recently drawn
// first, once their pixels pass it; their ids stay valid and the next Find reads them again.
// Main-thread use only.
class TextureRegistry
{
public:
    static TextureRegistry& Main();

    // Returns 0 (and logs) when the size does not match the pixels.
    TextureId Register(int width, int height, std::vector<uint8_t> rgba, std::string name = {});
    // Loads a PNG (or any format SDL_image reads); 0 and an error log when it cannot. Reading on demand,
    // a PNG or JPEG whose header gives its size is registered with that size alone, not resident.
    TextureId LoadPng(const std::filesystem::path& file);
    // An image already decoded from `file` (on a worker, say); 0 and a log when it is not whole.
    TextureId RegisterFile(TextureImage image, const std::filesystem::path& file);

    bool Has(TextureId id) const;
    const TextureImage* Find(TextureId id) const;
    Vec2 Size(TextureId id) const;
    uint32_t Version(TextureId id) const;

    bool Update(TextureId id, std::vector<uint8_t> rgba);
    // Copies a block of rows (pitch in bytes) into the image; false when it does not fit.
    bool UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba, int pitch);
    void Remove(TextureId id);
    size_t Count() const { return _images.size(); }

    // Bytes of pixels held before pictures not drawn lately are let go; 0 holds everything.
    void SetBudget(size_t bytes) { _budget = bytes; }
    size_t Budget() const { return _budget; }
    size_t ResidentBytes() const { return _residentBytes; }
    bool IsResident(TextureId id) const;
    // On, pictures read from files are decoded on their first Find (as a let-go one is read again): for
    // runs whose renderer never reads a pixel, where only the pictures' sizes matter.
    void SetReadsOnDemand(bool onDemand) { _readsOnDemand = onDemand; }
    bool ReadsOnDemand() const { return _readsOnDemand; }
    // Once a frame, with everything it draws: those images are kept, and the budget is enforced.
    void NoteDrawn(const DrawList& list);

private:
    struct Entry
    {
        TextureImage Image;
        uint64_t LastUse = 0; // frame it was last drawn or loaded in
        bool Resident = true;
    };

    TextureId Add(TextureImage image);
    TextureId Insert(TextureImage image, bool resident);
    void Evict(Entry& entry);
    bool Reload(Entry& entry) const;

    // Find reads a let-go picture again, so the map changes under const calls.
    mutable std::unordered_map<TextureId, Entry> _images;
    TextureId _nextId = 1;
    size_t _budget = 0;
    bool _readsOnDemand = false;
    mutable size_t _residentBytes = 0;
    uint64_t _frame = 0;
};

} // namespace Engine
