#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine
{

class Graphic;

struct RaycastResult
{
    Ref<GameObject> Object; // the object of the graphic that was hit
    Ref<Graphic> HitGraphic;
    Vec2 ScreenPosition;
    int Depth = 0; // 0 = topmost
    bool IsValid() const { return Object.IsAlive(); }
};

// What a handler learns about a pointer. The mouse is pointer MousePointerId; touches keep
// their finger ids. Positions are screen pixels, y down.
struct PointerEventData
{
    static constexpr int MousePointerId = -1;

    int PointerId = MousePointerId;
    Vec2 Position;
    Vec2 Delta;
    Vec2 PressPosition;
    // The object that got the pointer down (the one whose handler took it), for up and click.
    Ref<GameObject> PointerPress;
    // The object that receives the drag. A begin-drag handler refuses the gesture by clearing it
    // (or setting CancelDrag): then no drag, drop or end-drag follow.
    Ref<GameObject> PointerDrag;
    bool CancelDrag = false;
    Ref<GameObject> PointerEnter;
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
    bool Dragging = false;
    bool EligibleForClick = false;
    // A handler sets it to stop the event from reaching further handlers of the same object.
    bool Used = false;
};

} // namespace Engine
