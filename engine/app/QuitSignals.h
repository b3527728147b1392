#pragma once

namespace Engine
{

// The signals that ask a program to end (interrupt, terminate, and hangup when the terminal closes) become
// a quit request that the frame loop takes up, so the program saves and closes as when its window is
// closed, instead of dying with the player's last changes unwritten. A second signal before the program has
// ended ends it at once, for a game that hangs. The handlers are in place while at least one instance
// lives; the previous ones come back after the last.
class QuitSignals
{
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that arrived since this instance was made, or 0.
    int Received() const;
};

} // namespace Engine
