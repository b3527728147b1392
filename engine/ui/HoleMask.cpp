/*
 * Draws a coloured layer with openings that follow other objects, and decides which touches the
 * layer catches. Drawing brings each open hole's screen bounds into the mask's local space, cuts
 * the rectangle into cells along the hole edges and leaves out the covered ones. Hit testing works
 * on the screen point directly. Both read the same hole list and skip targets that are gone or
 * inactive, so a hole closes for drawing and touch together.
 */
#include "engine/ui/HoleMask.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

// Scales the offset from the centre by the half axes, which turns the ellipse into a unit circle.
// In a 100 by 50 box at the origin, (90, 45) gives 0.8 and 0.8, whose squares sum to 1.28, so it
// is outside. An empty box is rejected before it can cause a division by zero.
bool InEllipse(const RectF& box, Vec2 p)
{
    if (box.W <= 0 || box.H <= 0)
        return false;
    float dx = (p.X - (box.X + box.W / 2)) / (box.W / 2);
    float dy = (p.Y - (box.Y + box.H / 2)) / (box.H / 2);
    return dx * dx + dy * dy <= 1.0f;
}

// Under rotation any corner can become the outermost one, so all four are transformed before
// taking the extremes.
RectF LocalBounds(const Matrix2D& inverse, const RectF& screen)
{
    Vec2 c[4] = {inverse.Apply({screen.X, screen.Y}), inverse.Apply({screen.X + screen.W, screen.Y}),
                 inverse.Apply({screen.X + screen.W, screen.Y + screen.H}),
                 inverse.Apply({screen.X, screen.Y + screen.H})};
    float minX = std::min({c[0].X, c[1].X, c[2].X, c[3].X}),
          maxX = std::max({c[0].X, c[1].X, c[2].X, c[3].X});
    float minY = std::min({c[0].Y, c[1].Y, c[2].Y, c[3].Y}),
          maxY = std::max({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace

void HoleMask::AddHole(GameObject& target, HoleShape shape)
{
    // Adding the same target twice keeps two entries; RemoveHole erases both.
    _holes.push_back({Ref<GameObject>(&target), shape});
}

void HoleMask::RemoveHole(GameObject& target)
{
    // Also drops entries whose target no longer exists, so dead holes do not pile up.
    std::erase_if(_holes, [&](const Hole& h) { return h.Target.Get() == &target || !h.Target; });
}

bool HoleMask::IsInHole(Vec2 p) const
{
    for (const Hole& hole : _holes)
    {
        GameObject* target = hole.Target.Get();
        if (!target || !target->ActiveInHierarchy())
            continue;
        if (hole.Shape == HoleShape::Rectangle ? target->Transform().Contains(p)
                                               : InEllipse(target->Transform().WorldBounds(), p))
            return true;
    }
    return false;
}

bool HoleMask::IsRaycastLocationValid(Vec2 screenPoint, const Matrix2D& world, const RectF& rect) const
{
    if (!Graphic::IsRaycastLocationValid(screenPoint, world, rect))
        return false;
    // With the default settings a point in a hole is not a hit and falls through, while a point
    // elsewhere on the mask is caught.
    return IsInHole(screenPoint) ? !_passThroughHoles : _blockOutside;
}

void HoleMask::Draw(const UiDrawContext& context)
{
    Color color = DrawColor(context.Alpha);
    if (color.A <= 0)
        return;
    Matrix2D inverse;
    if (!context.World.Inverse(inverse))
        return;
    const RectF& r = context.Rect;
    struct LocalHole
    {
        RectF Box;
        HoleShape Shape;
    };
    std::vector<LocalHole> holes;
    std::vector<float> xs{r.X, r.X + r.W}, ys{r.Y, r.Y + r.H};
    for (const Hole& hole : _holes)
    {
        GameObject* target = hole.Target.Get();
        if (!target || !target->ActiveInHierarchy())
            continue;
        RectF box = LocalBounds(inverse, target->Transform().WorldBounds());
        holes.push_back({box, hole.Shape});
        // Clamping keeps the cells within the mask. A hole wholly outside collapses onto an edge,
        // and the duplicate coordinates are removed after sorting.
        xs.push_back(std::clamp(box.X, r.X, r.X + r.W));
        xs.push_back(std::clamp(box.X + box.W, r.X, r.X + r.W));
        ys.push_back(std::clamp(box.Y, r.Y, r.Y + r.H));
        ys.push_back(std::clamp(box.Y + box.H, r.Y, r.Y + r.H));
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    // The dim is the grid of cells between all hole edges, minus the cells inside a hole's box;
    // round holes then get the ring between their ellipse and their box filled back in.
    for (size_t j = 0; j + 1 < ys.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i)
        {
            // Every hole edge is also a cell edge, so a cell is either wholly in or wholly out of
            // a box and its centre decides for all of it. One hole from 40 to 60 on both axes of a
            // 100 by 100 mask gives nine cells, of which eight are drawn.
            Vec2 centre{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
            bool covered = std::any_of(holes.begin(), holes.end(),
                                       [&](const LocalHole& h) { return h.Box.Contains(centre); });
            if (!covered)
                context.AddQuad(0, RectF{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, {0, 0}, {1, 1},
                                color);
        }

    const int segments = 48;
    const float pi = 3.14159265358979f;
    const Color colors[4] = {color, color, color, color};
    const Vec2 uvs[4] = {};
    for (const LocalHole& h : holes)
    {
        if (h.Shape != HoleShape::Ellipse || h.Box.W <= 0 || h.Box.H <= 0)
            continue;
        Vec2 centre{h.Box.X + h.Box.W / 2, h.Box.Y + h.Box.H / 2};
        float a = h.Box.W / 2, b = h.Box.H / 2;
        auto onEllipse = [&](float t) {
            return Vec2{centre.X + a * std::cos(t), centre.Y + b * std::sin(t)};
        };
        auto onBox = [&](float t)
        {
            float dx = std::cos(t), dy = std::sin(t);
            // The ray leaves the box at whichever side it reaches first. A nearly zero component
            // never reaches its side, so a huge distance stands in for the division.
            float s = std::min(std::fabs(dx) > 1e-6f ? a / std::fabs(dx) : 1e30f,
                               std::fabs(dy) > 1e-6f ? b / std::fabs(dy) : 1e30f);
            return Vec2{centre.X + dx * s, centre.Y + dy * s};
        };
        std::vector<float> angles;
        for (int k = 0; k <= segments; ++k)
            angles.push_back(2 * pi * k / segments);
        // The box corners need angles of their own; otherwise a slice spanning a corner would cut
        // straight across it and leave a gap in the dim.
        float corner = std::atan2(b, a);
        for (float c : {corner, pi - corner, pi + corner, 2 * pi - corner})
            angles.push_back(c);
        std::sort(angles.begin(), angles.end());
        for (size_t k = 0; k + 1 < angles.size(); ++k)
        {
            float t0 = angles[k], t1 = angles[k + 1];
            // A corner may fall on a regular step, as in a square box, which leaves a slice too
            // thin to draw.
            if (t1 - t0 < 1e-6f)
                continue;
            const Vec2 quad[4] = {onEllipse(t0), onBox(t0), onBox(t1), onEllipse(t1)};
            context.AddQuad(0, quad, uvs, colors);
        }
    }
}

} // namespace Engine
