#pragma once

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/async/WhenAll.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine
{

namespace Detail
{

struct RaceState
{
    std::optional<std::size_t> Winner;
    std::exception_ptr WinnerError;
    std::coroutine_handle<> Waiter;
};

template <typename T> Task<void> RunRacer(Task<T> task, std::shared_ptr<RaceState> race, std::size_t index)
{
    std::exception_ptr error;
    try
    {
        co_await task;
    }
    catch (...)
    {
        error = std::current_exception();
    }
    if (!race->Winner)
    {
        race->Winner = index;
        race->WinnerError = error;
        if (auto waiter = std::exchange(race->Waiter, {}))
            waiter.resume();
    }
    else if (error)
    {
        // A loser nobody awaits any more: its failure goes to the log like any forgotten flow's.
        std::rethrow_exception(error);
    }
}

class RaceAwaiter
{
public:
    explicit RaceAwaiter(std::shared_ptr<RaceState> race) : _race(std::move(race)) {}
    RaceAwaiter(const RaceAwaiter&) = delete;
    RaceAwaiter& operator=(const RaceAwaiter&) = delete;
    ~RaceAwaiter() { _race->Waiter = {}; }

    bool await_ready() const noexcept { return _race->Winner.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { _race->Waiter = waiter; }
    std::size_t await_resume() const
    {
        if (_race->WinnerError)
            std::rethrow_exception(_race->WinnerError);
        return *_race->Winner;
    }

private:
    std::shared_ptr<RaceState> _race;
};

} // namespace Detail

// Starts every task, in order, and ends as soon as one of them ends, with that task's index (or its
// exception). The others are not cancelled: they keep running to their end as flows of the current
// scheduler, so no flow is ever cut off halfway; their failures are logged as Forget would. To stop
// them, give them a CancellationToken and cancel it after the race.
template <typename T> Task<std::size_t> WhenAny(std::vector<Task<T>> tasks)
{
    if (tasks.empty())
        throw std::invalid_argument("WhenAny needs at least one task");
    auto race = std::make_shared<Detail::RaceState>();
    auto& scheduler = Scheduler::Current();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        scheduler.Start(Detail::RunRacer(std::move(tasks[i]), race, i));
    co_return co_await Detail::RaceAwaiter(race);
}

// Tasks of any result types, or awaitables such as Delay (a time-out: WhenAny(answer, Delay(5))).
template <typename... As>
requires(sizeof...(As) > 0) Task<std::size_t> WhenAny(As... awaitables)
{
    auto race = std::make_shared<Detail::RaceState>();
    auto& scheduler = Scheduler::Current();
    std::size_t index = 0;
    (scheduler.Start(Detail::RunRacer(Detail::ToVoidTask(std::move(awaitables)), race, index++)), ...);
    co_return co_await Detail::RaceAwaiter(race);
}

} // namespace Engine
