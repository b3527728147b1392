/*
 * Turns queued raw input into touch records, pressed keys and handler calls on scene objects. The
 * Inject methods only append to a queue; Update ages the previous frame's touches, then drains the
 * queue in order. Pointer entries go to ProcessDown, ProcessMove or ProcessUp, which raycast for
 * the object underneath and share one PointerState per pointer id. ProcessMove passes on to
 * ProcessDrag while the pointer is pressed, and Hover pairs the enter and exit calls. Handlers run
 * in the middle of this work and may destroy objects, which is why the pointer state holds them as
 * Ref.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/ExecuteEvents.h"
#include "engine/input/GestureInjector.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{
EventSystem* g_current = nullptr;
}

EventSystem::EventSystem(Scene& scene) : _scene(&scene)
{
    g_current = this;
}

EventSystem::~EventSystem()
{
    // Cleared only while it still names this instance, so destroying an old system after a new one
    // was constructed leaves the new one current.
    if (g_current == this)
        g_current = nullptr;
}

EventSystem* EventSystem::Current()
{
    return g_current;
}

void EventSystem::InjectPointerDown(int pointerId, Vec2 position)
{
    _queue.push_back({InputKind::Down, pointerId, position, {}});
}
void EventSystem::InjectPointerMove(int pointerId, Vec2 position)
{
    _queue.push_back({InputKind::Move, pointerId, position, {}});
}
void EventSystem::InjectPointerUp(int pointerId, Vec2 position)
{
    _queue.push_back({InputKind::Up, pointerId, position, {}});
}
void EventSystem::InjectPointerCancel(int pointerId)
{
    _queue.push_back({InputKind::Cancel, pointerId, {}, {}});
}
void EventSystem::InjectTextInput(std::string_view utf8)
{
    // The text is copied, so the caller's buffer may go away before Update reads it.
    _queue.push_back({InputKind::Text, 0, {}, std::string(utf8)});
}
void EventSystem::InjectKey(InputField::Key key)
{
    QueuedInput input{InputKind::Key, 0, {}, {}};
    input.Key = key;
    _queue.push_back(input);
}

void EventSystem::InjectKeyPress(KeyCode key)
{
    QueuedInput input{InputKind::KeyPress, 0, {}, {}};
    input.Pressed = key;
    _queue.push_back(input);
}

// True from the Update that drained the press until the next Update clears the list.
bool EventSystem::WasKeyPressed(KeyCode key) const
{
    return std::find(_keysPressed.begin(), _keysPressed.end(), key) != _keysPressed.end();
}

void EventSystem::Tap(Vec2 position, int pointerId)
{
    // The injector receives Update as a callback, which lets it advance frames during the gesture.
    GestureInjector(*this, [this] { Update(); }).Tap(position, pointerId);
}

void EventSystem::Drag(Vec2 from, Vec2 to, int steps, int pointerId)
{
    GestureInjector(*this, [this] { Update(); }).Drag(from, to, steps, pointerId);
}

// The result points into _touches, so it must not be kept across a push_back or an erase.
Touch* EventSystem::FindTouch(int id)
{
    for (Touch& t : _touches)
        if (t.FingerId == id)
            return &t;
    return nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const
{
    std::vector<RaycastResult> results;
    auto canvases = Canvas::RootCanvases(*_scene);
    // The last root canvas is asked first, because Cast takes the front result as the topmost hit.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        (*it)->Raycast(screenPoint, results);
    // Depth becomes the index in the combined list of all canvases, with 0 for the hit that Cast
    // picks.
    for (size_t i = 0; i < results.size(); ++i)
        results[i].Depth = static_cast<int>(i);
    return results;
}

GameObject* EventSystem::RaycastTop(Vec2 screenPoint) const
{
    return Cast(screenPoint).Object.Get();
}

RaycastResult EventSystem::Cast(Vec2 position) const
{
    auto results = RaycastAll(position);
    return results.empty() ? RaycastResult{} : results.front();
}

// Answers from the last hover rather than a new raycast; an entered object destroyed since then
// counts as nothing.
bool EventSystem::IsPointerOverUi(int pointerId) const
{
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.Data.PointerEnter.IsAlive();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const
{
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second.Data;
}

void EventSystem::Update()
{
    // Ended and canceled touches stay in the list until the next Update, so that readers get to
    // see the final phase.
    std::erase_if(_touches, [](const Touch& t)
                  { return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled; });
    for (Touch& t : _touches)
    {
        t.Phase = TouchPhase::Stationary;
        t.DeltaPosition = {0, 0};
    }
    _beganThisFrame = 0;
    _keysPressed.clear();
    for (auto& [id, p] : _pointers)
        p.MovedThisFrame = false;

    // Input injected by a handler during this pass lands in _queue and waits for the next Update,
    // instead of growing the vector being iterated.
    auto queue = std::move(_queue);
    _queue.clear();
    for (const QueuedInput& input : queue)
    {
        switch (input.Kind)
        {
        case InputKind::Down:
        {
            // A second Down for an id whose touch is still live cancels that touch, and the new
            // press gets its own record.
            if (Touch* existing = FindTouch(input.PointerId);
                existing && existing->Phase != TouchPhase::Ended && existing->Phase != TouchPhase::Canceled)
                existing->Phase = TouchPhase::Canceled;
            _touches.push_back({input.PointerId, input.Position, input.Position, {0, 0}, TouchPhase::Began});
            ++_beganThisFrame;
            _lastPointerPosition = input.Position;
            PointerState& p = _pointers[input.PointerId];
            p.Data.PointerId = input.PointerId;
            p.MovedThisFrame = true;
            // While disabled, the position and the pressed state are still recorded, but nothing
            // is raycast and no handler is called here.
            if (_enabled)
                ProcessDown(p, input.Position);
            else
                p.Data.Position = input.Position, p.Pressed = true;
            break;
        }
        case InputKind::Move:
        {
            if (Touch* t = FindTouch(input.PointerId);
                t && t->Phase != TouchPhase::Ended && t->Phase != TouchPhase::Canceled)
            {
                // Several moves in one frame add up: from x = 10, moves to 14 and then 20 give 4 +
                // 6 = 10. A touch that began this frame keeps the Began phase even if it also
                // moved.
                t->DeltaPosition = {t->DeltaPosition.X + input.Position.X - t->Position.X,
                                    t->DeltaPosition.Y + input.Position.Y - t->Position.Y};
                t->Position = input.Position;
                if (t->Phase != TouchPhase::Began)
                    t->Phase = TouchPhase::Moved;
            }
            _lastPointerPosition = input.Position;
            PointerState& p = _pointers[input.PointerId];
            p.Data.PointerId = input.PointerId;
            p.MovedThisFrame = true;
            if (_enabled)
                ProcessMove(p, input.Position);
            else
                p.Data.Position = input.Position;
            break;
        }
        case InputKind::Up:
        case InputKind::Cancel:
        {
            bool canceled = input.Kind == InputKind::Cancel;
            if (!canceled)
                _lastPointerPosition = input.Position;
            Touch* t = FindTouch(input.PointerId);
            if (t && t->Phase != TouchPhase::Ended && t->Phase != TouchPhase::Canceled)
            {
                if (!canceled)
                    t->Position = input.Position;
                t->Phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            }
            auto it = _pointers.find(input.PointerId);
            if (it == _pointers.end())
                break;
            PointerState& p = it->second;
            p.MovedThisFrame = true;
            // A cancel is queued with an empty position, so the pointer's last known one is used.
            Vec2 position = canceled ? p.Data.Position : input.Position;
            if (_enabled && p.Pressed)
                ProcessUp(p, position, canceled);
            p.Pressed = false;
            // A lifted finger hovers over nothing, so it gets its exit calls and its state is
            // dropped, in that order because p refers into the map. The mouse keeps its entry,
            // since the cursor goes on hovering.
            if (input.PointerId != MousePointerId)
            {
                Hover(p, nullptr);
                _pointers.erase(it);
            }
            break;
        }
        case InputKind::Text:
            // Focus is looked up for each entry, so it follows changes made by inputs earlier in
            // the queue. With no field focused the text is dropped.
            if (InputField* field = InputField::Focused())
                field->ProcessTextInput(input.Text);
            break;
        case InputKind::Key:
            if (InputField* field = InputField::Focused())
                field->ProcessKey(input.Key);
            break;
        case InputKind::KeyPress:
            _keysPressed.push_back(input.Pressed);
            break;
        }
    }

    // Things move under a finger that rests; hovering follows what is under it now.
    if (_enabled)
        for (auto& [id, p] : _pointers)
            if (!p.MovedThisFrame && (p.Pressed || id == MousePointerId))
                Hover(p, Cast(p.Data.Position).Object.Get());
}

void EventSystem::ProcessDown(PointerState& p, Vec2 position)
{
    PointerEventData& data = p.Data;
    // A Down with no Up before it closes the old press as canceled, so its handlers get their up
    // and end-drag calls but no click.
    if (p.Pressed)
        ProcessUp(p, data.Position, true);
    data.Position = position;
    data.Delta = {0, 0};
    data.PressPosition = position;
    data.Used = false;
    RaycastResult hit = Cast(position);
    data.PointerCurrentRaycast = hit;
    data.PointerPressRaycast = hit;
    GameObject* current = hit.Object.Get();
    Hover(p, current);

    // A press whose click handler is not the focused field deactivates that field. This comes
    // before the pointer-down call, whose handler may want to focus another one.
    if (InputField* field = InputField::Focused();
        field && ExecuteEvents::GetEventHandler<IPointerClickHandler>(current) != &field->Object())
        field->DeactivateInputField();

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // When no pointer-down handler takes the press, the click handler becomes the press target, so
    // an object that handles only clicks can still pass the comparison in ProcessUp.
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    data.PointerPress = Ref<GameObject>(pressed);
    data.EligibleForClick = true;
    data.PointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
    data.Dragging = false;
    data.CancelDrag = false;
    p.Pressed = true;
}

void EventSystem::ProcessMove(PointerState& p, Vec2 position)
{
    PointerEventData& data = p.Data;
    // Must come before Position is overwritten: moving from (10, 10) to (13, 6) gives (3, -4).
    data.Delta = {position.X - data.Position.X, position.Y - data.Position.Y};
    data.Position = position;
    data.Used = false;
    RaycastResult hit = Cast(position);
    data.PointerCurrentRaycast = hit;
    Hover(p, hit.Object.Get());
    if (p.Pressed)
        ProcessDrag(p);
}

void EventSystem::ProcessDrag(PointerState& p)
{
    PointerEventData& data = p.Data;
    GameObject* drag = data.PointerDrag.Get();
    if (!drag)
        return;
    if (!data.Dragging)
    {
        // Measured from the press point rather than from the last move, so a slow drag still gets
        // there. An offset of (6, 8) is a distance of 10, which starts the drag when
        // _dragThreshold is 10 or less.
        float dx = data.Position.X - data.PressPosition.X, dy = data.Position.Y - data.PressPosition.Y;
        if (std::sqrt(dx * dx + dy * dy) < _dragThreshold)
            return;
        data.CancelDrag = false;
        // The handler can refuse the drag by setting CancelDrag; a drag object that is no longer
        // alive afterwards counts as a refusal too.
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        if (data.CancelDrag || !data.PointerDrag.IsAlive())
        {
            // Refused: the gesture is over for everyone, including a click on the pressed object.
            data.PointerDrag.Reset();
            data.CancelDrag = false;
            ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress.Get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.PointerPress.Reset();
            data.EligibleForClick = false;
            return;
        }
        // Read again, since OnBeginDrag may have pointed PointerDrag at another object.
        drag = data.PointerDrag.Get();
        data.Dragging = true;
    }
    // When another object takes the drag, such as a list around a pressed button, the button gets
    // its pointer-up now and no click later. When one object handles both, it stays the press
    // target until release but still loses the click.
    if (data.PointerPress.Get() != drag)
    {
        ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.PointerPress.Reset();
        data.EligibleForClick = false;
    }
    else
        data.EligibleForClick = false;
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// The calls go out as pointer-up, click, drop, then end-drag. The press and drag fields are reset
// only after the last of them, so the handlers can still read them.
void EventSystem::ProcessUp(PointerState& p, Vec2 position, bool canceled)
{
    PointerEventData& data = p.Data;
    data.Delta = {position.X - data.Position.X, position.Y - data.Position.Y};
    data.Position = position;
    data.Used = false;
    RaycastResult hit = Cast(position);
    data.PointerCurrentRaycast = hit;
    GameObject* current = hit.Object.Get();

    GameObject* press = data.PointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Press and release may hit different children as long as both lead to the same click handler.
    // If some other object took the pointer-down, press differs from it and no click follows.
    if (!canceled && press && press == clickHandler && data.EligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h)
                                                     { h.OnPointerClick(data); });

    GameObject* drag = data.PointerDrag.Get();
    if (drag && data.Dragging)
    {
        if (!canceled)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(data); });
        // OnDrop may destroy the dragged object or clear PointerDrag, so it is looked up again
        // before OnEndDrag.
        if (GameObject* still = data.PointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(still, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.PointerPress.Reset();
    data.PointerDrag.Reset();
    data.EligibleForClick = false;
    data.Dragging = false;
    p.Pressed = false;
    // Only the mouse still hovers after a release; Update clears a finger's hover itself.
    if (p.Data.PointerId == MousePointerId)
        Hover(p, current);
}

// Sends exit and enter calls only where the two ancestor chains differ. Moving from child A to
// child B of one panel exits A and enters B, while the panel, as the common ancestor, gets neither
// call.
void EventSystem::Hover(PointerState& p, GameObject* target)
{
    PointerEventData& data = p.Data;
    GameObject* entered = data.PointerEnter.Get();
    // With no target, or with the entered object gone, there is no old chain to compare, so
    // everything remembered in Hovered is exited instead. A new target is then entered along its
    // whole chain up to the root.
    if (!target || !entered)
    {
        // Moved out first, so the exit handlers run while the pointer's own list is already empty.
        auto hovered = std::move(p.Hovered);
        p.Hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x)
                                                        { x.OnPointerExit(data); });
        data.PointerEnter.Reset();
        if (!target)
            return;
        entered = nullptr;
    }
    if (entered == target)
        return;

    // Stays null when the chains share no ancestor; both loops below then run up to their roots.
    GameObject* common = nullptr;
    for (GameObject* a = entered; a && !common; a = a->Parent())
        for (GameObject* b = target; b; b = b->Parent())
            if (a == b)
            {
                common = a;
                break;
            }

    for (GameObject* t = entered; t && t != common; t = t->Parent())
    {
        ExecuteEvents::Execute<IPointerExitHandler>(t,
                                                    [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        std::erase_if(p.Hovered, [t](const Ref<GameObject>& r) { return r.Get() == t || !r; });
    }
    // Set between the two loops: exit handlers still see the old PointerEnter, and enter handlers
    // see the new one.
    data.PointerEnter = Ref<GameObject>(target);
    for (GameObject* t = target; t && t != common; t = t->Parent())
    {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& x)
                                                     { x.OnPointerEnter(data); });
        p.Hovered.emplace_back(t);
    }
}

} // namespace Engine
