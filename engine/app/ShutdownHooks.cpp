/*
 * Starts each hook, then alternates pumping and asking until it is done or late; a failure is
 * confined to its own hook by the try block inside the loop.
 */
#include "engine/app/ShutdownHooks.h"

#include "engine/core/Log.h"

#include <exception>

namespace Engine
{

namespace
{
bool Done(const ShutdownHooks::Hook& hook)
{
    return !hook.IsDone || hook.IsDone();
}
} // namespace

size_t ShutdownHooks::RunAll(const std::function<void()>& pump, const std::function<TimePoint()>& now)
{
    // Taken out first, so a hook added while these run waits for the next RunAll instead of
    // disturbing this loop.
    std::vector<Hook> hooks = std::move(_hooks);
    _hooks.clear();
    size_t finished = 0;
    for (const Hook& hook : hooks)
    {
        try
        {
            // Begin uses up the limit too: 1500 ms of 2000 leaves 500 for pumping.
            const TimePoint deadline = now() + hook.Limit;
            if (hook.Begin)
                hook.Begin();
            bool done = Done(hook);
            while (!done && now() < deadline)
            {
                pump();
                done = Done(hook);
            }
            if (done)
                ++finished;
            else
                Log::Error("Shutdown step '{}' did not finish within {} ms; quitting without it", hook.Name,
                           hook.Limit.count());
        }
        catch (const std::exception& e)
        {
            Log::Error("Shutdown step '{}' failed: {}", hook.Name, e.what());
        }
        catch (...)
        {
            Log::Error("Shutdown step '{}' failed", hook.Name);
        }
    }
    return finished;
}

} // namespace Engine
