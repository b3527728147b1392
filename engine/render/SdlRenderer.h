#pragma once

#include "engine/render/IRenderer.h"
#include "engine/render/TextureRegistry.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace Engine
{

// Draws DrawLists with SDL's geometry API, into a window or into an offscreen surface (headless, no display
// needed). Textures come from a TextureRegistry and are uploaded again whenever their version changes.
class SdlRenderer : public IRenderer
{
public:
    struct Token
    {
    };

    // Null and an error log on failure.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(PixelSize size,
                                                        TextureRegistry& textures = TextureRegistry::Main());
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, bool software = false,
                                                        TextureRegistry& textures = TextureRegistry::Main());

    SdlRenderer(Token, SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window,
                TextureRegistry& textures);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const DrawList& drawList, Color clearColor) override;
    void Present() override;
    PixelSize OutputSize() const override;
    std::vector<uint8_t> ReadPixels() override;
    bool SavePng(const std::filesystem::path& file) override;

    // Uploads since creation; tests read it to see that unchanged textures are not sent again.
    size_t UploadCount() const { return _uploads; }
    size_t CachedTextureCount() const { return _cache.size(); }
    // Pictures kept scaled and tinted as drawn, and their bytes; the bytes stay within the budget
    // unless a single frame needs more.
    size_t PreparedQuadCount() const { return _prepared.size(); }
    size_t PreparedQuadBytes() const { return _preparedBytes; }
    void SetPreparedQuadBudget(size_t bytes) { _preparedBudget = bytes; }
    // Off draws every quad with SDL's own scaling and modulating blits, as the renderer once did; the
    // frame benchmark shows both side by side.
    void SetPrepareQuads(bool enabled) { _prepareQuads = enabled; }

private:
    struct CachedTexture
    {
        SDL_Texture* Texture = nullptr;
        uint32_t Version = 0;
        int Width = 0;
        int Height = 0;
    };

    // A picture as one quad shows it: its region scaled to the quad's whole pixels, the tint multiplied
    // in, so that the software renderer draws it with its plain blending blit. A fill is a block of its
    // colour, grown as larger fills ask.
    struct PreparedKey
    {
        TextureId Source = 0; // 0 for a fill
        uint32_t Version = 0;
        int SrcX = 0, SrcY = 0, SrcW = 0, SrcH = 0;
        int Width = 0, Height = 0; // the quad's pixels; 0 for a fill
        uint32_t Tint = 0;         // RGBA bytes
        friend bool operator==(const PreparedKey&, const PreparedKey&) = default;
    };
    struct PreparedKeyHash
    {
        size_t operator()(const PreparedKey& key) const;
    };
    // Offscreen, the pixels are blended into the frame by hand (SDL's blit is the slower part); drawing to
    // a window they go to a texture.
    struct PreparedQuad
    {
        std::vector<uint32_t> Pixels; // RGBA32 words
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        uint64_t LastFrame = 0;
    };
    using PreparedMap = std::unordered_map<PreparedKey, PreparedQuad, PreparedKeyHash>;

    SDL_Texture* TextureFor(TextureId id);
    void DrawCommandTriangles(const DrawCommand& cmd, SDL_Texture* texture);
    bool DrawAsRect(const DrawCommand& cmd, size_t firstIndex, SDL_Texture* texture);
    bool DrawPrepared(const PreparedKey& key, const SDL_Rect& dst);
    bool Prepare(const PreparedKey& key, PreparedQuad& quad);
    void BlendInto(const PreparedQuad& quad, const SDL_Rect& dst);
    void Release(PreparedMap::iterator it);
    void DropStaleTextures();
    void TrimPrepared();

    SDL_Renderer* _renderer;
    SDL_Surface* _surface; // set in offscreen mode, owned
    SDL_Window* _window;   // set in window mode, not owned
    TextureRegistry& _textures;
    std::unordered_map<TextureId, CachedTexture> _cache;
    size_t _uploads = 0;
    bool _software = false;
    std::vector<SDL_Vertex> _vertices; // reused each frame
    std::vector<int> _indices;
    PreparedMap _prepared;
    bool _hasClip = false;
    int _clip[4] = {0, 0, 0, 0}; // x, y, w, h of the clip in force

    size_t _preparedBytes = 0;
    size_t _preparedBudget = size_t{32} << 20;
    uint64_t _frame = 0;
    bool _opaqueFrame = true;
    bool _prepareQuads = true;
};

} // namespace Engine
