#pragma once

namespace Engine
{
class Container;
class GameObject;
} // namespace Engine

namespace Cindervault::Tutorial
{
class TutorialObjectFingerPointer;
}

namespace Autoplay
{

// What the tutorial's overlays ask of the player at this moment, read from the scene alone: the finger's
// tap or swipe, the mask's hole, the blocker that takes a tap or makes the player wait. Shared by the
// player bot and the tests' tutorial driver, so both follow a pointer the same way.
struct TutorialAsk
{
    enum class Kind
    {
        None,
        // Tap Target (the finger's).
        FingerTap,
        // Drag Target onto SwipeEnd.
        FingerSwipe,
        // Tap Target (the mask's hole).
        MaskTap,
        // Tap Target (the blocker, which forwards the tap).
        BlockerTap,
        // A blocker holds and answers nothing: the game is busy.
        Wait,
    };
    Kind What = Kind::None;
    const Engine::GameObject* Target = nullptr;
    const Engine::GameObject* SwipeEnd = nullptr;
    // The pointing finger, for a FingerTap or FingerSwipe.
    const Cindervault::Tutorial::TutorialObjectFingerPointer* Finger = nullptr;

    // From the game's container; None when no tutorial shows an overlay.
    static TutorialAsk Read(Engine::Container& container);
};

} // namespace Autoplay
