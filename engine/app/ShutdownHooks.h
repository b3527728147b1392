#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Engine
{

// Work that must finish before the program ends (pending save writes), each with a time limit so that a
// stuck disk cannot keep the game from closing. A hook is started, then the program keeps pumping its main
// thread (so work finishing on workers can hand back its results) until the hook reports it is done or its
// time is up.
class ShutdownHooks
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    struct Hook
    {
        std::string Name;
        std::function<void()> Begin;  // may be empty
        std::function<bool()> IsDone; // empty: done as soon as Begin returns
        std::chrono::milliseconds Limit{2000};
    };

    void Add(Hook hook) { _hooks.push_back(std::move(hook)); }
    size_t Count() const { return _hooks.size(); }

    // Runs every hook once, in the order added, and forgets them. `pump` is called between checks of a
    // hook that is not done yet (it runs main-thread work and waits a little); `now` tells the time. A hook
    // that throws or runs out of time is logged and the next one runs. Returns how many hooks finished.
    size_t RunAll(const std::function<void()>& pump, const std::function<TimePoint()>& now);

private:
    std::vector<Hook> _hooks;
};

} // namespace Engine
