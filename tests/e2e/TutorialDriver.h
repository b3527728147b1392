#pragma once

#include "Harness.h"

#include <functional>
#include <string>
#include <vector>

namespace Cindervault::Tutorial
{
class TutorialObjectFingerPointer;
}
namespace Cindervault::UI
{
class UltimateWindow;
}

namespace TestSupport
{

// Plays what the screen shows, as a player would: taps a dialogue through (or picks the reply it is told),
// taps where a tapping finger points, drags a swiping finger's target to the swipe's end, taps a mask's
// hole, waits while a blocker holds, taps through a blocker that forwards its tap, answers the windows a
// script opens with their own buttons (a name typed, a level-up closed, the first card offered taken, an
// information read, the ultimate's game played or let run out), takes the loot, and fights when nothing
// points (battle cards onto the monster, then End Turn). It reads only the scene: the overlays, the
// windows, the panels and their buttons.
class TutorialDriver
{
public:
    enum class Move
    {
        None,
        Dialogue,
        Reply,
        FingerTap,
        FingerSwipe,
        MaskTap,
        BlockerTap,
        Window,
        Loot,
        PlayCard,
        EndTurn,
        Forward,
    };

    struct Options
    {
        // Replies to pick, in order, by their text key (or their shown text); the first offered otherwise.
        std::vector<std::string> Replies = {};
        // Typed into a name popup.
        std::string Name = "Tester";
        // Fight when nothing points; off, the driver waits instead.
        bool Fight = true;
        // With nothing to do and the way open, take the forward arrow (the way a tutorial dungeon goes on).
        bool GoForward = true;
    };

    // One more answer to a window: returns true when it made a move. Tried before the driver's own.
    using WindowAnswer = std::function<bool(Harness& game)>;

    explicit TutorialDriver(Harness& game);
    TutorialDriver(Harness& game, Options options);

    // Looks at the screen and makes at most one move, then lets the game run a moment.
    Move Play();
    // Plays until the condition holds (checked before each move); false when maxSeconds of game time pass.
    bool PlayUntil(const std::function<bool()>& done, double maxSeconds);

    void AddWindowAnswer(WindowAnswer answer) { _answers.push_back(std::move(answer)); }
    // Sees each finger move before the driver copies it (a picture, a wrong drop first); returning true
    // means it made a move of its own instead.
    using FingerObserver =
        std::function<bool(Move move, const Cindervault::Tutorial::TutorialObjectFingerPointer& finger)>;
    void SetFingerObserver(FingerObserver observer) { _fingerObserver = std::move(observer); }
    Options& GetOptions() { return _options; }
    // Every move made, in order, and the dialogue groups tapped through.
    const std::vector<Move>& Moves() const { return _moves; }
    const std::vector<int>& DialogueGroups() const { return _groups; }
    int Count(Move move) const;
    // The dialogues seen and the last moves, for a failure's message.
    std::string Describe() const;

private:
    Move PlayDialogue();
    Move PlayOverlays();
    Move PlayWindows();
    Move PlayUltimate(Cindervault::UI::UltimateWindow& window);
    Move PlayLoot();
    Move PlayFight();
    Move PlayForward();
    Move Made(Move move, double settleSeconds);

    Harness& _game;
    Options _options;
    std::vector<WindowAnswer> _answers;
    FingerObserver _fingerObserver;
    std::vector<Move> _moves;
    std::vector<int> _groups;
    size_t _nextReply = 0;
    int _playsThisTurn = 0;
    int _lootTaps = 0;
    // Frames since nothing was shown to do, and whether the last look found a blocker holding.
    static constexpr int QuietFrames = 90;
    int _quietSince = -1;
    bool _waitedOnBlocker = false;
};

const char* ToString(TutorialDriver::Move move);

} // namespace TestSupport
