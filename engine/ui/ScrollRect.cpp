/*
 * Moves a content rectangle inside a viewport in answer to drags, inertia, scrollbars and
 * requested positions. Each path measures both rectangles in viewport space, works out a delta
 * there and has MoveContent convert it for the content's parent. Scrollbars are then synced, and
 * listeners hear of it if the normalized position changed. OnBeginDrag records the reference
 * points OnDrag measures from, while Update samples the velocity during a drag and plays out glide
 * and spring-back after it.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void ScrollRect::SetContent(RectTransform* content)
{
    _content = Ref<GameObject>(content ? &content->Object() : nullptr);
}
RectTransform* ScrollRect::Content() const
{
    return _content ? &_content->Transform() : nullptr;
}
void ScrollRect::SetViewport(RectTransform* viewport)
{
    _viewport = Ref<GameObject>(viewport ? &viewport->Object() : nullptr);
}
RectTransform* ScrollRect::Viewport() const
{
    return _viewport ? &_viewport->Transform() : &Transform();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar)
{
    // The listener id belongs to the old bar, so it must be removed there before the reference and
    // the id are overwritten.
    if (Scrollbar* old = _horizontalBar.Get())
        old->OnValueChanged.RemoveListener(_horizontalBarListener);
    _horizontalBar = Ref<Scrollbar>(bar);
    if (bar)
        _horizontalBarListener =
            bar->OnValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
    SyncScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar)
{
    if (Scrollbar* old = _verticalBar.Get())
        old->OnValueChanged.RemoveListener(_verticalBarListener);
    _verticalBar = Ref<Scrollbar>(bar);
    if (bar)
        _verticalBarListener =
            bar->OnValueChanged.AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
    SyncScrollbars();
}

void ScrollRect::OnDestroy()
{
    // The bars' listeners capture this object, so they are detached before it goes away; a bar may
    // live longer.
    SetHorizontalScrollbar(nullptr);
    SetVerticalScrollbar(nullptr);
}

// Gives the view and the content's enclosing box in the viewport's local units, so a scaled or
// rotated content is measured as it appears there. Returns false without content, or when the
// viewport's matrix has no inverse, as with a zero scale.
bool ScrollRect::GetBounds(Bounds& out) const
{
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (!content)
        return false;
    out.View = viewport->Rect();
    Vec2 corners[4];
    content->GetWorldCorners(corners);
    // The viewport's inverse once for the four corners: a scroll view asks for its bounds several times a
    // frame.
    Matrix2D toViewport;
    if (!viewport->WorldMatrix().Inverse(toViewport))
        return false;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 c : corners)
    {
        const Vec2 local = toViewport.Apply(c);
        minX = std::min(minX, local.X), maxX = std::max(maxX, local.X);
        minY = std::min(minY, local.Y), maxY = std::max(maxY, local.Y);
    }
    out.Content = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

// The share of the hidden length that lies before the view: a view of 100 at 0 over content of 300
// at -50 gives 50 / 200 = 0.25. Content that fits has no hidden length to divide by, so it gets 0
// or 1.
static float Normalized(float viewMin, float viewSize, float contentMin, float contentSize)
{
    if (contentSize <= viewSize)
        return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::HorizontalNormalizedPosition() const
{
    Bounds b;
    if (!GetBounds(b))
        return 0;
    return Normalized(b.View.X, b.View.W, b.Content.X, b.Content.W);
}

float ScrollRect::VerticalNormalizedPosition() const
{
    Bounds b;
    if (!GetBounds(b))
        return 0;
    if (b.Content.H <= b.View.H)
        return b.View.Y > b.Content.Y ? 0.0f : 1.0f;
    // Flipped because y grows downwards while 1 stands for the top: a view of 100 at 0 over
    // content of 300 at -50 gives 0.75.
    return 1.0f - (b.View.Y - b.Content.Y) / (b.Content.H - b.View.H);
}

// The reverse of the getters: finds where the content's start edge must be for v and moves it
// there. With a view of 100 at 0 and content of 300, a horizontal 0.25 puts that edge at -50.
// Content that fits has no range, so any v brings it to the start edge.
void ScrollRect::SetNormalized(int axis, float v)
{
    Bounds b;
    if (!GetBounds(b))
        return;
    v = std::clamp(v, 0.0f, 1.0f);
    float delta;
    if (axis == 0)
        delta = (b.View.X - v * std::max(0.0f, b.Content.W - b.View.W)) - b.Content.X;
    else
        delta = (b.View.Y - (1 - v) * std::max(0.0f, b.Content.H - b.View.H)) - b.Content.Y;
    if (std::fabs(delta) < 1e-4f)
        return;
    MoveContent(axis == 0 ? Vec2{delta, 0} : Vec2{0, delta});
    SyncScrollbars();
    NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float v)
{
    SetNormalized(0, v);
}
void ScrollRect::SetVerticalNormalizedPosition(float v)
{
    SetNormalized(1, v);
}
void ScrollRect::SetNormalizedPosition(Vec2 v)
{
    SetNormalized(0, v.X);
    SetNormalized(1, v.Y);
}

// Converts both ends of the delta and takes their difference, so the offsets between the spaces
// cancel and only rotation and scale count. If the parent's matrix can't be inverted, the content
// stays put.
void ScrollRect::MoveContent(Vec2 viewportDelta)
{
    RectTransform* content = Content();
    if (!content)
        return;
    // The delta is in viewport units; the content moves in its parent's units.
    Vec2 worldA = Viewport()->LocalToWorld({0, 0}), worldB = Viewport()->LocalToWorld(viewportDelta);
    RectTransform* parent = content->Parent();
    Vec2 a = worldA, b = worldB;
    if (parent && (!parent->WorldToLocal(worldA, a) || !parent->WorldToLocal(worldB, b)))
        return;
    Vec2 p = content->AnchoredPosition();
    content->SetAnchoredPosition({p.X + (b.X - a.X), p.Y + (b.Y - a.Y)});
}

// The correction to add once the content has moved by delta; an axis with scrolling off gives 0.
// For a view from 0 to 100 and content of 300, a start at 20 gives -20, and a start at -230 ends
// at 70 and gives 30.
Vec2 ScrollRect::EdgeOffset(Vec2 delta) const
{
    Bounds b;
    if (!GetBounds(b))
        return {0, 0};
    Vec2 offset{0, 0};
    auto axisOffset = [](float viewMin, float viewSize, float contentMin, float contentSize)
    {
        if (contentSize <= viewSize)
            return viewMin - contentMin; // small content rests at the start edge
        if (contentMin > viewMin)
            return viewMin - contentMin;
        if (contentMin + contentSize < viewMin + viewSize)
            return viewMin + viewSize - (contentMin + contentSize);
        return 0.0f;
    };
    if (_horizontal)
        offset.X = axisOffset(b.View.X, b.View.W, b.Content.X + delta.X, b.Content.W);
    if (_vertical)
        offset.Y = axisOffset(b.View.Y, b.View.H, b.Content.Y + delta.Y, b.Content.H);
    return offset;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    RectTransform* viewport = Viewport();
    if (!Content() || !viewport->ScreenPointToLocalPoint(eventData.Position, _pointerStart))
    {
        eventData.CancelDrag = true;
        return;
    }
    Bounds b;
    GetBounds(b);
    _contentStart = {b.Content.X, b.Content.Y};
    _dragging = true;
    _velocity = {0, 0};
    // Starts at the current place, so the first velocity sample of the drag isn't a jump.
    _previousPosition = _contentStart;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    Vec2 local;
    Bounds b;
    if (!_dragging || !Viewport()->ScreenPointToLocalPoint(eventData.Position, local) || !GetBounds(b))
        return;
    // Measured from the start of the drag rather than the last event, so clamping and rubber-band
    // losses don't add up, and the content meets the finger again when it returns. A locked axis
    // targets its present place, which makes its delta 0.
    Vec2 target{_horizontal ? _contentStart.X + local.X - _pointerStart.X : b.Content.X,
                _vertical ? _contentStart.Y + local.Y - _pointerStart.Y : b.Content.Y};
    Vec2 delta{target.X - b.Content.X, target.Y - b.Content.Y};
    Vec2 offset = EdgeOffset(delta);
    // The offset was computed for the moved content, so adding it lands exactly on the edge.
    if (_movement == MovementType::Clamped)
        delta = {delta.X + offset.X, delta.Y + offset.Y};
    else if (_movement == MovementType::Elastic)
    {
        // Past an edge the content follows the finger less and less (rubber band).
        auto rubber = [](float overStretch, float viewSize) {
            // Grows ever more slowly and stays below the view size: a pull of 100 past the edge of
            // a 200 view shows as about 43.
            return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
                   (overStretch < 0 ? -1 : 1);
        };
        // Adding the offset puts the content on the edge; the offset points inwards, so
        // subtracting its damped size lets the content past by that much.
        if (offset.X != 0)
            delta.X = delta.X + offset.X - rubber(offset.X, b.View.W);
        if (offset.Y != 0)
            delta.Y = delta.Y + offset.Y - rubber(offset.Y, b.View.H);
    }
    MoveContent(delta);
    SyncScrollbars();
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    _dragging = false;
}

void ScrollRect::Update(float dt)
{
    Bounds b;
    if (!GetBounds(b) || dt <= 0)
        return;
    Vec2 position{b.Content.X, b.Content.Y};
    if (_dragging)
    {
        if (_inertia)
        {
            Vec2 frameVelocity{(position.X - _previousPosition.X) / dt,
                               (position.Y - _previousPosition.Y) / dt};
            // Blends each sample in by a share that grows with the frame time, a fifth at 0.02 s,
            // so one uneven frame doesn't set the release speed and holding still before release
            // lets it fade.
            float k = std::min(1.0f, dt * 10);
            _velocity = {_velocity.X + (frameVelocity.X - _velocity.X) * k,
                         _velocity.Y + (frameVelocity.Y - _velocity.Y) * k};
        }
        _previousPosition = position;
        return;
    }
    Vec2 offset = EdgeOffset({0, 0});
    Vec2 delta{0, 0};
    for (int axis = 0; axis < 2; ++axis)
    {
        float& v = axis == 0 ? _velocity.X : _velocity.Y;
        float off = axis == 0 ? offset.X : offset.Y;
        float& d = axis == 0 ? delta.X : delta.Y;
        if (_movement == MovementType::Elastic && off != 0)
        {
            // Closes a share of the gap that depends on elapsed time, so the spring feels alike at
            // different frame rates. With elasticity 0.1 and a 0.02 s frame it is about 18%, or 9
            // of 50 units. The lower bound keeps the division valid at zero elasticity.
            float step = off * (1 - std::exp(-dt / std::max(_elasticity, 0.001f)));
            // An exponential approach never quite arrives, so the last half unit is closed in one
            // go.
            d = std::fabs(off - step) < 0.5f ? off : step;
            v = 0;
        }
        else if (_inertia && v != 0)
        {
            // The rate is the share of speed left after one second: at 0.135, 1000 units per
            // second drop to 135.
            v *= std::pow(_decelerationRate, dt);
            if (std::fabs(v) < 1)
                v = 0;
            d = v * dt;
        }
        else
            v = 0;
    }
    if (_movement == MovementType::Clamped)
    {
        // Checks the planned move rather than the current place, so a glide stops on the edge
        // instead of passing it.
        Vec2 clamp = EdgeOffset(delta);
        delta = {delta.X + clamp.X, delta.Y + clamp.Y};
    }
    if (delta.X != 0 || delta.Y != 0)
    {
        MoveContent(delta);
        SyncScrollbars();
    }
    _previousPosition = position;
    // Runs even without a move here, so a position changed by resizing the content is reported
    // too.
    NotifyIfMoved();
}

void ScrollRect::SyncScrollbars()
{
    Bounds b;
    if (!GetBounds(b))
        return;
    if (Scrollbar* bar = _horizontalBar.Get())
    {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
        bar->SetSize(b.Content.W > 0 ? std::clamp(b.View.W / b.Content.W, 0.0f, 1.0f) : 1.0f);
        // Set without notifying, since the bar's listener calls back into SetNormalized.
        bar->SetValueWithoutNotify(HorizontalNormalizedPosition());
    }
    if (Scrollbar* bar = _verticalBar.Get())
    {
        bar->SetSize(b.Content.H > 0 ? std::clamp(b.View.H / b.Content.H, 0.0f, 1.0f) : 1.0f);
        bar->SetValueWithoutNotify(VerticalNormalizedPosition());
    }
}

void ScrollRect::NotifyIfMoved()
{
    Vec2 now = NormalizedPosition();
    if (std::fabs(now.X - _lastNotified.X) < 1e-5f && std::fabs(now.Y - _lastNotified.Y) < 1e-5f)
        return;
    // Stored before the event, so a listener that scrolls again is compared with the newest
    // position. The far-off initial value makes the first call report.
    _lastNotified = now;
    OnValueChanged.Invoke(now);
}

} // namespace Engine
