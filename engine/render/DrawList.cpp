#include "engine/render/DrawList.h"

namespace Engine
{

DrawCommand& DrawList::Batch(TextureId texture, const RectF* clip)
{
    if (!_commands.empty())
    {
        auto& last = _commands.back();
        bool sameClip = (clip == nullptr) ? !last.HasClip : (last.HasClip && last.Clip == *clip);
        if (last.Texture == texture && sameClip)
            return last;
    }
    DrawCommand cmd;
    cmd.Texture = texture;
    if (clip)
    {
        cmd.HasClip = true;
        cmd.Clip = *clip;
    }
    _commands.push_back(std::move(cmd));
    return _commands.back();
}

void DrawList::AddQuad(TextureId texture, const Vec2 corners[4], const Vec2 uvs[4], const Color colors[4],
                       const RectF* clip)
{
    auto& cmd = Batch(texture, clip);
    int base = static_cast<int>(cmd.Vertices.size());
    for (int i = 0; i < 4; ++i)
        cmd.Vertices.push_back(DrawVertex{corners[i], uvs[i], colors[i]});
    for (int i : {0, 1, 2, 0, 2, 3})
        cmd.Indices.push_back(base + i);
}

void DrawList::AddQuad(TextureId texture, const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, Color tint,
                       const RectF* clip)
{
    const Vec2 uvs[4] = {{uvMin.X, uvMin.Y}, {uvMax.X, uvMin.Y}, {uvMax.X, uvMax.Y}, {uvMin.X, uvMax.Y}};
    const Color colors[4] = {tint, tint, tint, tint};
    AddQuad(texture, corners, uvs, colors, clip);
}

} // namespace Engine
