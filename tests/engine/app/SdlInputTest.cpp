/*
 * Checks how SDL events turn into pointer and key input for the UI, and into quit or resize
 * actions for the application. Synthetic events go through SdlInput into an EventSystem, which
 * calls handlers on two boxes that split the canvas into left and right halves. The handlers write
 * to a shared list of strings, so a test can compare the exact order of calls and the pointer ids.
 * Most tests use a helper that updates the event system after each event, making every event a
 * frame of its own.
 */
#include "../ui/UiTestSupport.h"

#include "engine/app/SdlInput.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using TestSupport::UiScene;

namespace
{

// Writes each pointer call as object name, action and pointer id, for example "left.down#0". The
// list belongs to the fixture, which declares it before the scene so that it outlives the
// components holding a reference to it.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler
{
public:
    explicit Recorder(std::vector<std::string>& calls) : _calls(calls) {}
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }

private:
    void Note(const char* what, const PointerEventData& e)
    {
        _calls.push_back(Object().Name() + "." + what + "#" + std::to_string(e.PointerId));
    }
    std::vector<std::string>& _calls;
};

// SDL_Event is a union, so only the member that matches the type is filled in. The device id in
// which lets a test pose as SDL's touch-made mouse.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION)
    {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    }
    else
    {
        e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, so no size scaling applies: on the
// 1080-pixel canvas x = 0.25 is pixel 270, in the left box, and 0.75 is pixel 810, in the right
// one.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 77;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event WindowEvent(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The canvas is at its reference size (1080 x 1920) in pixels; the window reports half of that, as a
// high-density display does, so mouse coordinates must be doubled to land where the player points.
struct SdlInputTest : ::testing::Test
{
    std::vector<std::string> calls;
    // Declaration order matters here: events is built from the scene, and input from events.
    UiScene ui;
    EventSystem events{ui.Scene};
    SdlInput input{events};

    SdlInputTest()
    {
        UiScene::ImageBox(ui.Root, "left", {0, 0, 540, 1920}).Object().AddComponent<Recorder>(calls);
        UiScene::ImageBox(ui.Root, "right", {540, 0, 540, 1920}).Object().AddComponent<Recorder>(calls);
        // Window size first, then pixel size; their ratio of 2 is what doubles the mouse
        // coordinates.
        input.SetSizes({540, 960}, {1080, 1920});
    }
    // The action comes from Handle, but it is returned only after Update, so the handlers have run
    // by the time a test looks at the calls.
    SdlInput::Action Send(const SDL_Event& e)
    {
        SdlInput::Action action = input.Handle(e);
        events.Update();
        return action;
    }
};

TEST_F(SdlInputTest, MouseIsOneFingerInRendererPixels)
{
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 300, 100)); // 600 px: the right half
    Send(Mouse(SDL_MOUSEBUTTONUP, 300, 100));
    // The mouse has the fixed id -1, apart from the finger ids that count up from 0. A click
    // follows the release when press and release hit the same object.
    EXPECT_EQ(calls, (std::vector<std::string>{"right.down#-1", "right.up#-1", "right.click#-1"}));
}

TEST_F(SdlInputTest, TouchesAreFingersWithSmallReusedIdsAndNotAlsoMouse)
{
    Send(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 135, 480, SDL_TOUCH_MOUSEID)); // SDL's echo of the same touch
    Send(Finger(SDL_FINGERDOWN, 9002, 0.75f, 0.5f));
    Send(Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 9003, 0.25f, 0.5f)); // takes the id the first finger freed
    // Fingers 9002 and 9003 are still down; the echoed mouse press isn't counted.
    EXPECT_EQ(input.PressedCount(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"left.down#0", "right.down#1", "left.up#0", "left.click#0",
                                               "left.down#0"}));
}

TEST_F(SdlInputTest, LosingFocusCancelsThePressSoNoClickFollows)
{
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    // The finger lands in the right box while the mouse holds the left one, so the focus loss has
    // two separate presses to cancel.
    Send(Finger(SDL_FINGERDOWN, 5, 0.75f, 0.5f));
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // These late releases would complete clicks if either press had survived the focus loss.
    Send(Mouse(SDL_MOUSEBUTTONUP, 100, 100));
    Send(Finger(SDL_FINGERUP, 5, 0.75f, 0.5f));
    EXPECT_EQ(input.PressedCount(), 0);
    for (const std::string& call : calls)
        EXPECT_EQ(call.find(".click"), std::string::npos) << call;
}

TEST_F(SdlInputTest, QuitComesFromClosingCtrlQAndEscape)
{
    struct Case
    {
        const char* Name;
        SDL_Event Event;
        SdlInput::Action Expected;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const Case cases[] = {
        {"quit", quit, SdlInput::Action::Quit},
        {"close", WindowEvent(SDL_WINDOWEVENT_CLOSE), SdlInput::Action::Quit},
        {"ctrl+q", Key(SDLK_q, KMOD_LCTRL), SdlInput::Action::Quit},
        {"escape", Key(SDLK_ESCAPE), SdlInput::Action::Quit},
        {"back", Key(SDLK_AC_BACK), SdlInput::Action::Quit},
        {"plain q", Key(SDLK_q), SdlInput::Action::None},
        {"resize", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), SdlInput::Action::Resized},
    };
    // Calls Handle directly, since only the returned action matters here and no handler needs to
    // run.
    for (const Case& c : cases)
        EXPECT_EQ(input.Handle(c.Event), c.Expected) << c.Name;
}

TEST_F(SdlInputTest, EscapeWhileTypingLeavesTheFieldInsteadOfQuitting)
{
    auto& field = UiScene::ImageBox(ui.Root, "field", {0, 0, 100, 100}).Object().AddComponent<InputField>();
    field.ActivateInputField();
    // The focused field takes the first Escape and gives up focus; with nothing focused, the
    // second reaches the quit rule.
    EXPECT_EQ(Send(Key(SDLK_ESCAPE)), SdlInput::Action::None);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(Send(Key(SDLK_ESCAPE)), SdlInput::Action::Quit);
}

TEST_F(SdlInputTest, F12IsOnePressForTheFrameHoweverLongItIsHeld)
{
    SDL_Event press = Key(SDLK_F12);
    EXPECT_EQ(Send(press), SdlInput::Action::None);
    EXPECT_TRUE(events.WasKeyPressed(KeyCode::F12));
    // SDL marks auto-repeated key events with a nonzero repeat, and such an event must not count
    // as a new press.
    press.key.repeat = 1; // the key held down
    Send(press);
    EXPECT_FALSE(events.WasKeyPressed(KeyCode::F12));
    Send(Key(SDLK_q));
    EXPECT_FALSE(events.WasKeyPressed(KeyCode::F12)) << "another key is not F12";
}

} // namespace
