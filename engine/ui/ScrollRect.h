#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Engine
{

class Scrollbar;

// Scrolls a content rectangle (a child of the viewport) inside the viewport by dragging. Put a
// RectMask on the viewport to clip the content. Normalised positions: x 0 = left edge shown,
// 1 = right edge; y 1 = top edge shown, 0 = bottom edge.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    enum class MovementType : uint8_t
    {
        Unrestricted,
        Elastic, // may be pulled past the edges and springs back
        Clamped
    };

    UiEvent<Vec2> OnValueChanged;

    void SetContent(RectTransform* content);
    RectTransform* Content() const;
    void SetViewport(RectTransform* viewport);
    RectTransform* Viewport() const; // the scroll rect's own rectangle when none is set

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType type) { _movement = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool v) { _inertia = v; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float v) { _decelerationRate = v; }
    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);

    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 v);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    struct Bounds
    {
        RectF View, Content;
    };
    bool GetBounds(Bounds& out) const;
    // How far the content must move (in viewport units) to be back inside the edges.
    Vec2 EdgeOffset(Vec2 contentDelta) const;
    void MoveContent(Vec2 delta);
    void SetNormalized(int axis, float v);
    void SyncScrollbars();
    void NotifyIfMoved();

    Ref<GameObject> _content;
    Ref<GameObject> _viewport;
    Ref<Scrollbar> _horizontalBar, _verticalBar;
    int _horizontalBarListener = 0, _verticalBarListener = 0;
    bool _horizontal = true, _vertical = true;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    bool _dragging = false;
    Vec2 _pointerStart{0, 0};
    Vec2 _contentStart{0, 0};
    Vec2 _velocity{0, 0};
    Vec2 _previousPosition{0, 0};
    Vec2 _lastNotified{-1e9f, -1e9f};
};

} // namespace Engine
