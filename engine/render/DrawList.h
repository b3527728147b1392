#pragma once

#include <cstdint>
#include <vector>

namespace Engine
{

struct Color
{
    float R = 1, G = 1, B = 1, A = 1;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    friend bool operator==(const Color&, const Color&) = default;
};

struct Vec2
{
    float X = 0, Y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Axis-aligned rectangle in screen pixels (origin top-left, y down).
struct RectF
{
    float X = 0, Y = 0, W = 0, H = 0;
    bool Contains(Vec2 p) const { return p.X >= X && p.X < X + W && p.Y >= Y && p.Y < Y + H; }
    friend bool operator==(const RectF&, const RectF&) = default;
};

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
    void Clear() { _commands.clear(); }
    const std::vector<DrawCommand>& Commands() const { return _commands; }

    // Starts a new batch when the texture or clip differ from the last one.
    DrawCommand& Batch(TextureId texture, const RectF* clip);

    // A quad with corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4], const Color colors[4],
                 const RectF* clip = nullptr);
    void AddQuad(TextureId texture, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, Color tint,
                 const RectF* clip = nullptr);

private:
    std::vector<DrawCommand> _commands;
};

} // namespace Engine
