/*
 * Maps a UI tree onto the window and flattens it into a sorted list of graphics for drawing and
 * hit testing. PlaceRoot writes scale and offset into the root's transform whenever the
 * resolution, mode or window size changes. CollectEntries then walks the tree, carrying matrices,
 * group state and clip rectangles downwards, and sorts the layers of nested canvases.
 * BuildDrawList reads that list forwards and Raycast reads it backwards, so what is drawn on top
 * is also hit first. The list is rebuilt on each call, and nothing is cached between them.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace Engine
{

namespace
{

// What an object passes down to its children. Clip is in world units and has meaning only while
// HasClip is set.
struct Inherited
{
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool HasClip = false;
    RectF Clip;
};

// A subtree waiting for its own walk. It keeps the matrix, rectangle and state found at its place
// in the tree, so a nested canvas that sorts separately still fades and clips with its ancestors.
struct Layer
{
    int Order;
    const GameObject* Root;
    Matrix2D ParentWorld;
    RectF ParentRect;
    Inherited State;
};

// The axis-aligned box around the transformed rectangle. All four corners are needed because
// rotation can make any of them the extreme one. Padding is added before the transform, so 10
// units at scale 0.5 widen the box by 5 pixels on each side.
RectF Bounds(const Matrix2D& world, const RectF& r, float padding)
{
    Vec2 c[4] = {world.Apply({r.X - padding, r.Y - padding}),
                 world.Apply({r.X + r.W + padding, r.Y - padding}),
                 world.Apply({r.X + r.W + padding, r.Y + r.H + padding}),
                 world.Apply({r.X - padding, r.Y + r.H + padding})};
    float minX = std::min({c[0].X, c[1].X, c[2].X, c[3].X}),
          maxX = std::max({c[0].X, c[1].X, c[2].X, c[3].X});
    float minY = std::min({c[0].Y, c[1].Y, c[2].Y, c[3].Y}),
          maxY = std::max({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
    return {minX, minY, maxX - minX, maxY - minY};
}

// Rectangles that do not meet give a zero size, never a negative one: x from 0 to 10 against 20 to
// 25 gives x0 = 20, x1 = 10 and width 0.
RectF Intersect(const RectF& a, const RectF& b)
{
    float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
    float x1 = std::min(a.X + a.W, b.X + b.W), y1 = std::min(a.Y + a.H, b.Y + b.H);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The inherited state comes by reference and is copied only where a group or a mask changes it: most objects
// change nothing, and a copy made for every object of every screen showed in the frame's cost.
void Walk(const GameObject& object, const Matrix2D& parentWorld, const RectF& parentRect,
          const Inherited& inherited, bool isLayerRoot, std::vector<Canvas::Entry>& out,
          std::vector<Layer>& layers)
{
    if (!object.ActiveInHierarchy())
        return;
    // The layer's own root skips this test; otherwise it would queue itself again and its content
    // would never be collected.
    if (!isLayerRoot)
        if (auto* nested = object.GetComponent<Canvas>();
            nested && nested->Enabled() && nested->OverrideSorting())
        {
            layers.push_back({nested->SortingOrder(), &object, parentWorld, parentRect, inherited});
            return;
        }

    // Matrix and rectangle are built from the parent's on the way down, so no object has to climb
    // its ancestors again.
    const RectTransform& t = object.Transform();
    Matrix2D world = parentWorld * t.LocalMatrixIn(parentRect);
    RectF rect = t.RectIn(parentRect);

    Inherited changed;
    const Inherited* current = &inherited;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
    {
        changed = *current;
        current = &changed;
        // The reset comes before the group's own values are applied, so those still count: alpha
        // 0.8 under 0.5 gives 0.4, but 0.8 when parents are ignored. The clip is left alone,
        // because masks are not part of groups.
        if (group->IgnoreParentGroups())
            changed.Alpha = 1, changed.Interactable = true, changed.BlocksRaycasts = true;
        changed.Alpha *= group->Alpha();
        changed.Interactable = changed.Interactable && group->Interactable();
        changed.BlocksRaycasts = changed.BlocksRaycasts && group->BlocksRaycasts();
    }
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled())
    {
        // If a group already made the copy, it holds that group's changes and must not be
        // overwritten with the inherited state.
        if (current != &changed)
            changed = *current;
        current = &changed;
        // Clips are upright boxes, so a rotated mask clips to its bounding box. Nested masks can
        // only shrink the area.
        RectF bounds = Bounds(world, rect, mask->Padding());
        changed.Clip = changed.HasClip ? Intersect(changed.Clip, bounds) : bounds;
        changed.HasClip = true;
    }
    const Inherited& state = *current;
    // Adding an object's graphics before visiting its children puts the children on top. The
    // object's own graphics also obey its own group and mask.
    for (Graphic* graphic : object.ComponentsOf<Graphic>())
        if (graphic->Enabled())
            out.push_back({graphic, world, rect, state.Alpha, state.Interactable, state.BlocksRaycasts,
                           state.HasClip, state.Clip});
    for (auto& child : object.Children())
        Walk(*child, world, rect, state, false, out, layers);
}

} // namespace

void Canvas::Awake()
{
    PlaceRoot();
}

bool Canvas::IsRootCanvas() const
{
    // A disabled canvas above still counts, which agrees with CollectRootCanvases ending a branch
    // there.
    for (const GameObject* o = Object().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>())
            return false;
    return true;
}

void Canvas::SetReferenceResolution(Vec2 size)
{
    if (size.X > 0 && size.Y > 0)
        _referenceResolution = size;
    PlaceRoot();
}

void Canvas::SetScaleMode(CanvasScaleMode mode)
{
    _scaleMode = mode;
    PlaceRoot();
}

void Canvas::SetScreenSize(Vec2 pixels)
{
    // A minimised window reports 0 x 0; keep the last usable size rather than divide by zero.
    if (pixels.X > 0 && pixels.Y > 0)
        _screenSize = pixels;
    PlaceRoot();
}

Vec2 Canvas::CanvasSize() const
{
    // Matched modes fix one side and divide the other by the scale, so _scaleFactor must be
    // current before this is called.
    switch (_scaleMode)
    {
    case CanvasScaleMode::MatchWidth:
        return {_referenceResolution.X, _screenSize.Y / _scaleFactor};
    case CanvasScaleMode::MatchHeight:
        return {_screenSize.X / _scaleFactor, _referenceResolution.Y};
    default:
        return _referenceResolution;
    }
}

void Canvas::PlaceRoot()
{
    if (!IsRootCanvas())
        return;
    // With a 1080 x 1920 reference and a 540 x 1200 window, sx is 0.5 and sy is 0.625. Letterbox
    // takes 0.5, covers 540 x 960 pixels and is centred with 120 pixels above and below.
    // MatchWidth also takes 0.5 but gets a canvas 2400 units high; MatchHeight takes 0.625 and
    // gets one 864 units wide.
    float sx = _screenSize.X / _referenceResolution.X, sy = _screenSize.Y / _referenceResolution.Y;
    _scaleFactor = _scaleMode == CanvasScaleMode::MatchWidth    ? sx
                   : _scaleMode == CanvasScaleMode::MatchHeight ? sy
                                                                : std::min(sx, sy);
    Vec2 size = CanvasSize();
    RectTransform& t = Transform();
    // Anchors and pivot at the corner make the anchored position a plain pixel offset from the
    // window's top left.
    t.SetAnchors({0, 0}, {0, 0});
    t.SetPivot({0, 0});
    t.SetRotation(0);
    t.SetLocalScale(_scaleFactor);
    t.SetSizeDelta(size);
    t.SetAnchoredPosition(
        {(_screenSize.X - size.X * _scaleFactor) / 2, (_screenSize.Y - size.Y * _scaleFactor) / 2});
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const
{
    Vec2 local;
    // A failed conversion returns the origin.
    if (!Transform().WorldToLocal(screen, local))
        return {};
    return local;
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const
{
    return Transform().LocalToWorld(canvas);
}

std::vector<Canvas::Entry> Canvas::CollectEntries() const
{
    std::vector<Entry> entries;
    if (!IsActiveAndEnabled())
        return entries;
    std::vector<Layer> layers;
    const GameObject& root = Object();
    const GameObject* parent = root.Parent();
    Matrix2D parentWorld = parent ? parent->Transform().WorldMatrix() : Matrix2D::Identity();
    RectF parentRect = parent ? parent->Transform().Rect() : RectF{};
    Inherited state;
    if (parent)
    {
        // The walk starts at this canvas, so the groups above it have to be folded in beforehand.
        auto effective = CanvasGroup::For(*parent);
        state.Alpha = effective.Alpha;
        state.Interactable = effective.Interactable;
        state.BlocksRaycasts = effective.BlocksRaycasts;
    }
    // The canvas's own content is layer 0 in its own order; nested canvases that override
    // sorting are collected as further layers and drawn by order, hierarchy order among equals.
    std::vector<std::pair<int, std::vector<Entry>>> drawn;
    layers.push_back({_sortingOrder, &root, parentWorld, parentRect, state});
    for (size_t i = 0; i < layers.size(); ++i)
    {
        // A copy, because Walk appends to layers and may move its storage. The same appending lets
        // this loop reach canvases nested at any depth.
        Layer layer = layers[i];
        std::vector<Entry> part;
        Walk(*layer.Root, layer.ParentWorld, layer.ParentRect, layer.State, true, part, layers);
        drawn.emplace_back(layer.Order, std::move(part));
    }
    std::stable_sort(drawn.begin(), drawn.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, part] : drawn)
        entries.insert(entries.end(), part.begin(), part.end());
    return entries;
}

void Canvas::BuildDrawList(DrawList& list) const
{
    for (const Entry& e : CollectEntries())
    {
        // The context points at the clip inside the entry, which lives only as long as this loop.
        UiDrawContext context{list, e.World, e.Rect, e.Alpha, e.HasClip ? &e.Clip : nullptr};
        if (e.HasClip && (e.Clip.W <= 0 || e.Clip.H <= 0))
            continue;
        e.Target->Draw(context);
    }
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const
{
    auto entries = CollectEntries();
    int depth = 0;
    // Back to front reversed gives topmost first. Depth counts accepted hits only, so the first
    // one gets 0.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    {
        // Interactable is not tested here: a graphic under a non-interactable group still takes
        // the hit and covers what lies behind it.
        if (!it->Target->RaycastTarget() || !it->BlocksRaycasts)
            continue;
        if (it->HasClip && !it->Clip.Contains(screenPoint))
            continue;
        if (!it->Target->IsRaycastLocationValid(screenPoint, it->World, it->Rect))
            continue;
        RaycastResult result;
        result.Object = Ref<GameObject>(&it->Target->Object());
        result.HitGraphic = Ref<Graphic>(it->Target);
        result.ScreenPosition = screenPoint;
        result.Depth = depth++;
        results.push_back(result);
    }
}

void Canvas::UpdateLayout()
{
    LayoutRebuilder::ForceRebuildImmediate(Transform());
}

namespace
{

// Nothing beneath an object with a canvas can be a root canvas, so a branch ends at its first one: the walk
// passes over the screens' own objects, run several times a frame.
void CollectRootCanvases(const GameObject& object, std::vector<Canvas*>& out)
{
    if (!object.ActiveInHierarchy())
        return;
    // The branch ends even if the canvas found is disabled, so its nested canvases are not
    // promoted to roots.
    if (const auto& canvases = object.ComponentsOf<Canvas>(); !canvases.empty())
    {
        for (Canvas* canvas : canvases)
            if (canvas->Enabled())
                out.push_back(canvas);
        return;
    }
    for (const auto& child : object.Children())
        CollectRootCanvases(*child, out);
}

} // namespace

std::vector<Canvas*> Canvas::RootCanvases(const Scene& scene)
{
    std::vector<Canvas*> result;
    for (auto& root : scene.Roots())
        CollectRootCanvases(*root, result);
    std::stable_sort(result.begin(), result.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return result;
}

} // namespace Engine
