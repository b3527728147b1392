#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Scene;

// Turns pointer input into UI events. Input is queued by the Inject* calls (the app forwards SDL
// mouse and touch events there; tests call them directly) and handled in Update(), once per frame,
// in the order it came.
//
// Per pointer: down -> pointer-down on the topmost hit (bubbling to the first object with a
// handler); moving past DragThreshold starts a drag on the first object up from the hit that has
// a drag handler (begin-drag, then drag on every move); up -> pointer-up on the pressed object,
// click when it is released over the same clickable object without a drag, drop on the object
// under the pointer (bubbling), then end-drag. Enter and exit follow the topmost hit every frame.
// A begin-drag handler refuses the gesture by clearing PointerDrag or setting CancelDrag: no drag,
// drop or end-drag follow, and the press ends as if released.
class EventSystem
{
public:
    explicit EventSystem(Scene& scene);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    // The event system made last, until it goes (the game has one per scene); null without one.
    static EventSystem* Current();

    static constexpr int MousePointerId = PointerEventData::MousePointerId;

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    bool Enabled() const { return _enabled; }
    // Disabled, input is still counted as touches but no UI event is sent.
    void SetEnabled(bool enabled) { _enabled = enabled; }

    void InjectPointerDown(int pointerId, Vec2 position);
    void InjectPointerMove(int pointerId, Vec2 position);
    void InjectPointerUp(int pointerId, Vec2 position);
    // The system took the touch away (a call, the app going to the background).
    void InjectPointerCancel(int pointerId);
    void InjectTextInput(std::string_view utf8);
    void InjectKey(InputField::Key key);
    // A key of the keyboard went down (for shortcuts; typing goes to the focused field as above).
    void InjectKeyPress(KeyCode key);
    // Whether the key went down in the frame the last Update processed.
    bool WasKeyPressed(KeyCode key) const;

    void Update();

    // Test helpers: each queues the input and runs Update() for every step.
    void Tap(Vec2 position, int pointerId = MousePointerId);
    void Drag(Vec2 from, Vec2 to, int steps = 5, int pointerId = MousePointerId);

    // Fingers down this frame, including those that ended this frame.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    int TouchesBeganThisFrame() const { return _beganThisFrame; }
    const std::vector<Touch>& Touches() const { return _touches; }

    // Graphics under the point, topmost first, over every root canvas.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
    GameObject* RaycastTop(Vec2 screenPoint) const;
    bool IsPointerOverUi(int pointerId) const;
    // Live state of a pointer that is down (or of the hovering mouse); null when unknown.
    const PointerEventData* Pointer(int pointerId) const;
    // Where the last pointer went down, moved or was lifted (a cancel leaves it), in screen pixels; the
    // origin before any pointer.
    Vec2 LastPointerPosition() const { return _lastPointerPosition; }

private:
    enum class InputKind : uint8_t
    {
        Down,
        Move,
        Up,
        Cancel,
        Text,
        Key,
        KeyPress
    };
    struct QueuedInput
    {
        InputKind Kind;
        int PointerId = 0;
        Vec2 Position;
        std::string Text;
        InputField::Key Key = InputField::Key::Return;
        KeyCode Pressed = KeyCode::F12;
    };
    struct PointerState
    {
        PointerEventData Data;
        bool Pressed = false;
        bool MovedThisFrame = false;
        std::vector<Ref<GameObject>> Hovered;
    };

    void ProcessDown(PointerState& p, Vec2 position);
    void ProcessMove(PointerState& p, Vec2 position);
    void ProcessUp(PointerState& p, Vec2 position, bool canceled);
    void ProcessDrag(PointerState& p);
    void Hover(PointerState& p, GameObject* target);
    RaycastResult Cast(Vec2 position) const;
    Touch* FindTouch(int id);

    Scene* _scene;
    float _dragThreshold = 10;
    bool _enabled = true;
    std::vector<QueuedInput> _queue;
    std::map<int, PointerState> _pointers;
    std::vector<Touch> _touches;
    Vec2 _lastPointerPosition;
    std::vector<KeyCode> _keysPressed;
    int _beganThisFrame = 0;
};

} // namespace Engine
