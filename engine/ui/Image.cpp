/*
 * Draws a sprite or plain colour as a single quad, a nine-slice grid, a partial strip or a radial
 * fan. Drawing first settles the colour and the aspect-corrected rectangle, then hands over to the
 * variant for the image type. The partial forms map their points through the full rectangle, so
 * filling reveals the picture instead of squeezing it. Sprite regions are in pixels and are
 * divided by the texture size to get texture coordinates.
 */
#include "engine/ui/Image.h"

#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine
{

namespace
{

Vec2 UvMin(const Sprite& s)
{
    return {s.Region.X / s.TextureSize.X, s.Region.Y / s.TextureSize.Y};
}
Vec2 UvMax(const Sprite& s)
{
    return {(s.Region.X + s.Region.W) / s.TextureSize.X, (s.Region.Y + s.Region.H) / s.TextureSize.Y};
}
// Guards the divisions by texture size; without a usable texture the image is drawn with texture
// 0.
bool HasTexture(const std::optional<Sprite>& s)
{
    return s && s->IsValid() && s->TextureSize.X > 0 && s->TextureSize.Y > 0;
}

} // namespace

void Image::SetNativeSize()
{
    if (_sprite)
        Transform().SetSizeDelta({_sprite->Region.W, _sprite->Region.H});
}

RectF Image::DrawRect(const RectF& rect) const
{
    if (!_preserveAspect || !_sprite || _sprite->Region.W <= 0 || _sprite->Region.H <= 0 || rect.W <= 0 ||
        rect.H <= 0)
        return rect;
    // The tighter dimension sets the scale and the other is centred. A 200 by 100 sprite in a 100
    // by 100 rectangle has aspect 2 against 1, so it is drawn 50 high and moved down by 25.
    float spriteAspect = _sprite->Region.W / _sprite->Region.H;
    float rectAspect = rect.W / rect.H;
    RectF r = rect;
    if (spriteAspect > rectAspect)
    {
        r.H = rect.W / spriteAspect;
        r.Y += (rect.H - r.H) / 2;
    }
    else
    {
        r.W = rect.H * spriteAspect;
        r.X += (rect.W - r.W) / 2;
    }
    return r;
}

Vec2 Image::UvAt(const RectF& rect, Vec2 local) const
{
    if (!HasTexture(_sprite) || rect.W <= 0 || rect.H <= 0)
        return {0, 0};
    Vec2 a = UvMin(*_sprite), b = UvMax(*_sprite);
    // Gives the point's position as a fraction of the rectangle, then applies that fraction to the
    // sprite's region within the texture.
    float tx = (local.X - rect.X) / rect.W, ty = (local.Y - rect.Y) / rect.H;
    return {a.X + (b.X - a.X) * tx, a.Y + (b.Y - a.Y) * ty};
}

void Image::Draw(const UiDrawContext& context)
{
    Color color = DrawColor(context.Alpha);
    if (color.A <= 0)
        return;
    TextureId texture = HasTexture(_sprite) ? _sprite->Texture : 0;
    RectF rect = DrawRect(context.Rect);

    // A sliced image without a usable texture or border falls through to the plain quad at the
    // end.
    if (_type == ImageType::Sliced && HasTexture(_sprite) && _sprite->IsSliced())
        return DrawSliced(context, rect, color);
    if (_type == ImageType::Filled)
    {
        if (_fillAmount <= 0)
            return;
        if (_fillMethod == FillMethod::Radial360)
            return DrawRadial(context, rect, color);
        RectF part = rect;
        if (_fillMethod == FillMethod::Horizontal)
        {
            // At 0.25 a 200 wide rectangle draws a 50 wide strip, and origin 1 moves it to start
            // at 150 so that it stays against the right edge.
            part.W = rect.W * _fillAmount;
            if (_fillOrigin == 1)
                part.X = rect.X + rect.W - part.W;
        }
        else
        {
            part.H = rect.H * _fillAmount;
            if (_fillOrigin == 1)
                part.Y = rect.Y + rect.H - part.H;
        }
        // Coordinates come from the full rectangle, not the strip, so the visible part keeps its
        // scale.
        context.AddQuad(texture, part, UvAt(rect, {part.X, part.Y}),
                        UvAt(rect, {part.X + part.W, part.Y + part.H}), color);
        return;
    }
    Vec2 uvMin = HasTexture(_sprite) ? UvMin(*_sprite) : Vec2{0, 0};
    Vec2 uvMax = HasTexture(_sprite) ? UvMax(*_sprite) : Vec2{1, 1};
    context.AddQuad(texture, rect, uvMin, uvMax, color);
}

void Image::DrawSliced(const UiDrawContext& context, const RectF& rect, Color color) const
{
    const Sprite& s = *_sprite;
    float left = s.Border[0], top = s.Border[1], right = s.Border[2], bottom = s.Border[3];
    // A rectangle smaller than the borders shrinks them evenly rather than overlapping.
    float sx = left + right > rect.W && left + right > 0 ? rect.W / (left + right) : 1.0f;
    float sy = top + bottom > rect.H && top + bottom > 0 ? rect.H / (top + bottom) : 1.0f;
    // Borders of 20 and 20 in a width of 30 scale by 0.75 to 15 each, so the two inner edges meet
    // and the middle column has no width.
    float xs[4] = {rect.X, rect.X + left * sx, rect.X + rect.W - right * sx, rect.X + rect.W};
    float ys[4] = {rect.Y, rect.Y + top * sy, rect.Y + rect.H - bottom * sy, rect.Y + rect.H};
    // The texture cuts use the unscaled borders: a shrunken corner still shows its whole picture,
    // only smaller.
    float us[4] = {s.Region.X, s.Region.X + left, s.Region.X + s.Region.W - right, s.Region.X + s.Region.W};
    float vs[4] = {s.Region.Y, s.Region.Y + top, s.Region.Y + s.Region.H - bottom, s.Region.Y + s.Region.H};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
        {
            RectF cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Skips the empty middle cells of a shrunken rectangle and the cells of a border that
            // is zero.
            if (cell.W <= 0 || cell.H <= 0)
                continue;
            context.AddQuad(s.Texture, cell, {us[col] / s.TextureSize.X, vs[row] / s.TextureSize.Y},
                            {us[col + 1] / s.TextureSize.X, vs[row + 1] / s.TextureSize.Y}, color);
        }
}

void Image::DrawRadial(const UiDrawContext& context, const RectF& rect, Color color) const
{
    TextureId texture = HasTexture(_sprite) ? _sprite->Texture : 0;
    Vec2 centre{rect.X + rect.W / 2, rect.Y + rect.H / 2};
    float halfW = rect.W / 2, halfH = rect.H / 2;
    // Angles measured clockwise on screen from straight up; the rectangle's edge point for an angle
    // is where the ray from the centre leaves it. Corners are added so the edge stays straight.
    auto edgePoint = [&](float angle)
    {
        // Screen y grows downwards, so the negated cosine makes angle 0 point up and growing
        // angles turn clockwise.
        float dx = std::sin(angle), dy = -std::cos(angle);
        float t = std::min(std::fabs(dx) > 1e-6f ? halfW / std::fabs(dx) : 1e30f,
                           std::fabs(dy) > 1e-6f ? halfH / std::fabs(dy) : 1e30f);
        return Vec2{centre.X + dx * t, centre.Y + dy * t};
    };
    const float pi = 3.14159265358979f;
    float sweep = _fillAmount * 2 * pi;
    std::vector<float> angles{0};
    // The angle is taken from the vertical, hence half the width comes first. Only corners inside
    // the sweep are added, already in ascending order: a square at 0.25 gets 0, 45 and 90 degrees,
    // which makes two triangles.
    float cornerAngle = std::atan2(halfW, halfH);
    for (float corner : {cornerAngle, pi - cornerAngle, pi + cornerAngle, 2 * pi - cornerAngle})
        if (corner < sweep)
            angles.push_back(corner);
    angles.push_back(sweep);
    const Color colors[4] = {color, color, color, color};
    for (size_t i = 0; i + 1 < angles.size(); ++i)
    {
        // Negating the angles mirrors the fan about the vertical, so the same list serves both
        // directions.
        float a0 = _fillClockwise ? angles[i] : -angles[i];
        float a1 = _fillClockwise ? angles[i + 1] : -angles[i + 1];
        Vec2 p0 = edgePoint(a0), p1 = edgePoint(a1);
        // The draw list takes quads, so the last corner is repeated to make a triangle.
        const Vec2 local[4] = {centre, p0, p1, p1};
        const Vec2 uvs[4] = {UvAt(rect, centre), UvAt(rect, p0), UvAt(rect, p1), UvAt(rect, p1)};
        context.AddQuad(texture, local, uvs, colors);
    }
}

} // namespace Engine
