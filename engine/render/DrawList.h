#pragma once

#include "engine/core/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine
{

// Handle of a CPU-side RGBA image in the TextureRegistry (render/TextureRegistry.h).
// 0 means "no texture": the vertices' colours are drawn as they are.
using TextureId = uint32_t;

struct DrawVertex
{
    Vec2 Position; // screen pixels
    Vec2 UV;       // 0..1 across the texture
    Color Tint;    // multiplied with the texel
};

// One batch of indexed triangles sharing a texture and a clip rectangle.
struct DrawCommand
{
    TextureId Texture = 0;
    bool HasClip = false;
    RectF Clip;
    std::vector<DrawVertex> Vertices;
    std::vector<int> Indices;
};

// Everything one frame draws, back to front. The UI canvas fills it; a renderer consumes it.
class DrawList
{
public:
    // Keeps the batches' storage for the next frame, which fills about as many again.
    void Clear();
    const std::vector<DrawCommand>& Commands() const { return _commands; }

    // Starts a new batch when the texture or clip differ from the last one.
    DrawCommand& Batch(TextureId texture, const RectF* clip);

    // A quad with corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4], const Color colors[4],
                 const RectF* clip = nullptr);
    void AddQuad(TextureId texture, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, Color tint,
                 const RectF* clip = nullptr);
    // Quads already in screen space, four vertices each in the order above.
    void AddQuads(TextureId texture, const DrawVertex* vertices, size_t quadCount,
                  const RectF* clip = nullptr);

private:
    std::vector<DrawCommand> _commands;
    std::vector<DrawCommand> _spare;
};

} // namespace Engine
