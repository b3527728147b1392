#pragma once

#include "engine/render/IRenderer.h"
#include "engine/render/TextureRegistry.h"

#include <memory>
#include <unordered_map>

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

private:
    struct CachedTexture
    {
        SDL_Texture* Texture = nullptr;
        uint32_t Version = 0;
        int Width = 0;
        int Height = 0;
    };

    SDL_Texture* TextureFor(TextureId id);
    void DrawCommandTriangles(const DrawCommand& cmd, SDL_Texture* texture);
    bool DrawAsRect(const DrawCommand& cmd, size_t firstIndex, SDL_Texture* texture);
    void DropStaleTextures();

    SDL_Renderer* _renderer;
    SDL_Surface* _surface; // set in offscreen mode, owned
    SDL_Window* _window;   // set in window mode, not owned
    TextureRegistry& _textures;
    std::unordered_map<TextureId, CachedTexture> _cache;
    size_t _uploads = 0;
    bool _software = false;
    std::vector<SDL_Vertex> _vertices; // reused each frame
    std::vector<int> _indices;
};

} // namespace Engine
