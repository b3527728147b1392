/*
 * Gathers quads into batches of indexed triangles, joining a quad to the last batch when texture
 * and clip match. Both AddQuad forms end in AddQuads, which asks Batch where to append. Clear
 * moves emptied batches into a spare pool that Batch takes from first.
 */
#include "engine/render/DrawList.h"

namespace Engine
{

void DrawList::Clear()
{
    for (DrawCommand& cmd : _commands)
    {
        cmd.Vertices.clear();
        cmd.Indices.clear();
        // The emptied vectors keep their capacity, and the move carries it into the pool.
        _spare.push_back(std::move(cmd));
    }
    _commands.clear();
}

DrawCommand& DrawList::Batch(TextureId texture, const RectF* clip)
{
    if (!_commands.empty())
    {
        auto& last = _commands.back();
        // Only the last batch is compared: joining an earlier one would change the back-to-front
        // order.
        bool sameClip = (clip == nullptr) ? !last.HasClip : (last.HasClip && last.Clip == *clip);
        if (last.Texture == texture && sameClip)
            return last;
    }
    DrawCommand cmd;
    if (!_spare.empty())
    {
        cmd = std::move(_spare.back());
        _spare.pop_back();
    }
    cmd.Texture = texture;
    cmd.HasClip = clip != nullptr;
    cmd.Clip = clip ? *clip : RectF{};
    _commands.push_back(std::move(cmd));
    // The reference holds only until another batch is pushed, which may move the vector's storage.
    return _commands.back();
}

void DrawList::AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4], const Color colors[4],
                       const RectF* clip)
{
    const DrawVertex vertices[4] = {{corners[0], uvs[0], colors[0]},
                                    {corners[1], uvs[1], colors[1]},
                                    {corners[2], uvs[2], colors[2]},
                                    {corners[3], uvs[3], colors[3]}};
    AddQuads(texture, vertices, 1, clip);
}

void DrawList::AddQuads(TextureId texture, const DrawVertex* vertices, size_t quadCount, const RectF* clip)
{
    auto& cmd = Batch(texture, clip);
    int base = static_cast<int>(cmd.Vertices.size());
    cmd.Vertices.insert(cmd.Vertices.end(), vertices, vertices + quadCount * 4);
    size_t at = cmd.Indices.size();
    cmd.Indices.resize(at + quadCount * 6);
    int* out = cmd.Indices.data() + at;
    for (size_t q = 0; q < quadCount; ++q, base += 4, out += 6)
    {
        // Indices count from the batch's start: its second quad has base 4 and gives 4, 5, 6 and
        // 4, 6, 7. SdlRenderer::DrawAsRect matches exactly this pattern.
        out[0] = base, out[1] = base + 1, out[2] = base + 2;
        out[3] = base, out[4] = base + 2, out[5] = base + 3;
    }
}

void DrawList::AddQuad(TextureId texture, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, Color tint,
                       const RectF* clip)
{
    const Vec2 uvs[4] = {{uvMin.X, uvMin.Y}, {uvMax.X, uvMin.Y}, {uvMax.X, uvMax.Y}, {uvMin.X, uvMax.Y}};
    const Color colors[4] = {tint, tint, tint, tint};
    AddQuad(texture, corners, uvs, colors, clip);
}

} // namespace Engine
