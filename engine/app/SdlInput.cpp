/*
 * Translates SDL events into calls on the EventSystem and tells the caller, through the returned
 * Action, when to quit or react to a resize. Mouse and finger positions go through separate
 * conversions into renderer pixels, both relying on the sizes last given to SetSizes. The pressed
 * button and the table of fingers are the shared state: a press records itself there, a release
 * needs that record, and CancelAll empties both. A release that follows a cancel is therefore
 * dropped.
 */
#include "engine/app/SdlInput.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <set>
#include <vector>

namespace Engine
{

// A size with a zero or negative side is ignored and the previous one stays, which also keeps
// MouseToPixels from dividing by zero.
void SdlInput::SetSizes(Vec2 windowSize, Vec2 pixelSize)
{
    if (windowSize.X > 0 && windowSize.Y > 0)
        _windowSize = windowSize;
    if (pixelSize.X > 0 && pixelSize.Y > 0)
        _pixelSize = pixelSize;
}

// In a window 800 wide with an output of 1600 pixels, a mouse x of 100 becomes 200.
Vec2 SdlInput::MouseToPixels(int x, int y) const
{
    return {static_cast<float>(x) * _pixelSize.X / _windowSize.X,
            static_cast<float>(y) * _pixelSize.Y / _windowSize.Y};
}

// SDL gives finger positions as fractions of the window, so only the pixel size is needed: 0.25 of
// 1600 is 400.
Vec2 SdlInput::FingerToPixels(float x, float y) const
{
    return {x * _pixelSize.X, y * _pixelSize.Y};
}

// A known finger keeps its id. An unknown one gets a new id only with `create`; otherwise the
// answer is -1 and the table is unchanged.
int SdlInput::FingerIdFor(std::int64_t touch, std::int64_t finger, bool create)
{
    auto key = std::make_pair(touch, finger);
    if (auto it = _fingers.find(key); it != _fingers.end())
        return it->second;
    if (!create)
        return -1;
    // With fingers 0, 1 and 2 down, lifting 1 leaves 0 and 2 in use, so the next touch gets 1.
    std::set<int> used;
    for (auto& [_, id] : _fingers)
        used.insert(id);
    int id = 0;
    while (used.count(id))
        ++id;
    _fingers.emplace(key, id);
    return id;
}

SdlInput::Action SdlInput::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        return Action::Quit;
    case SDL_APP_WILLENTERBACKGROUND:
        CancelAll();
        return Action::None;
    case SDL_WINDOWEVENT:
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_CLOSE:
            return Action::Quit;
        // The event's own sizes are not read here; SetSizes must be called for positions to follow
        // the new size.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Action::Resized;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            CancelAll();
            return Action::None;
        default:
            return Action::None;
        }
    case SDL_MOUSEBUTTONDOWN:
        // Touches also arrive as synthesised mouse events; they are taken as fingers below instead.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || _mouseDown)
            return Action::None;
        _mouseDown = true;
        _events->InjectPointerDown(EventSystem::MousePointerId,
                                   MouseToPixels(event.button.x, event.button.y));
        return Action::None;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown)
            return Action::None;
        _mouseDown = false;
        _events->InjectPointerUp(EventSystem::MousePointerId, MouseToPixels(event.button.x, event.button.y));
        return Action::None;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return Action::None;
        _events->InjectPointerMove(EventSystem::MousePointerId,
                                   MouseToPixels(event.motion.x, event.motion.y));
        return Action::None;
    case SDL_FINGERDOWN:
    {
        int id = FingerIdFor(event.tfinger.touchId, event.tfinger.fingerId, true);
        _events->InjectPointerDown(id, FingerToPixels(event.tfinger.x, event.tfinger.y));
        return Action::None;
    }
    case SDL_FINGERMOTION:
    {
        // A finger forgotten by CancelAll is not taken up again by its movement; it counts again
        // only from its next press.
        int id = FingerIdFor(event.tfinger.touchId, event.tfinger.fingerId, false);
        if (id >= 0)
            _events->InjectPointerMove(id, FingerToPixels(event.tfinger.x, event.tfinger.y));
        return Action::None;
    }
    case SDL_FINGERUP:
    {
        int id = FingerIdFor(event.tfinger.touchId, event.tfinger.fingerId, false);
        if (id < 0)
            return Action::None;
        // Erased before the release is passed on, so PressedCount() no longer includes this finger
        // when the EventSystem hears of it.
        _fingers.erase({event.tfinger.touchId, event.tfinger.fingerId});
        _events->InjectPointerUp(id, FingerToPixels(event.tfinger.x, event.tfinger.y));
        return Action::None;
    }
    case SDL_TEXTINPUT:
        _events->InjectTextInput(event.text.text);
        return Action::None;
    case SDL_KEYDOWN:
    {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_q && (event.key.keysym.mod & KMOD_CTRL) != 0)
            return Action::Quit;
        if (key == SDLK_F12)
        {
            // A shortcut key: one press however long it is held.
            if (event.key.repeat == 0)
                _events->InjectKeyPress(KeyCode::F12);
            return Action::None;
        }
        // SDLK_AC_BACK is the Back button on Android, treated here like Escape.
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        {
            // With a text field being edited, Escape ends the editing; only then does it quit.
            if (InputField::Focused() == nullptr)
                return Action::Quit;
            _events->InjectKey(InputField::Key::Escape);
            return Action::None;
        }
        // Key repeats are let through, so holding Backspace sends it again and again.
        if (key == SDLK_BACKSPACE)
            _events->InjectKey(InputField::Key::Backspace);
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            _events->InjectKey(InputField::Key::Return);
        return Action::None;
    }
    default:
        return Action::None;
    }
}

// Each pressed pointer gets a cancel rather than a release. With nothing pressed the call does
// nothing.
void SdlInput::CancelAll()
{
    if (_mouseDown)
        _events->InjectPointerCancel(EventSystem::MousePointerId);
    _mouseDown = false;
    for (auto& [_, id] : _fingers)
        _events->InjectPointerCancel(id);
    _fingers.clear();
}

} // namespace Engine
