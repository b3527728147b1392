/*
 * Lets a test run the real save and load code against a folder on disk while it drives the frames
 * itself. Requests go to Manager, which takes the records from the two fake owners; file work
 * happens on worker threads, and flows waiting on it continue when Frame ticks the scheduler.
 * After a request a test therefore has to call Settle, or pass a task to Run, before it relies on
 * the result. Waiting is limited by real time, since the game clock stands still.
 */
#pragma once

#include "engine/async/Async.h"
#include "engine/core/GameClock.h"
#include "engine/di/Container.h"
#include "engine/storage/DataFolder.h"
#include "game/player/saveload/IPlayerCardsSaveDataHolder.h"
#include "game/player/saveload/IProfileSaveDataHolder.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/player/saveload/SaveLoadSystem.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>

namespace SaveLoadTesting
{

using namespace Cindervault::SaveLoadLogic;

// Live is the record the game would be playing with; tests edit it in place. While it is empty the
// holder returns null.
struct FakeProfileOwner final : IProfileSaveDataHolder
{
    std::optional<ProfileSaveData> Live;
    const ProfileSaveData* GetProfileSaveData() const override { return Live ? &*Live : nullptr; }
};

struct FakeCardsOwner final : IPlayerCardsSaveDataHolder
{
    std::optional<PlayerCardsSaveData> Live;
    const PlayerCardsSaveData* GetPlayerCardsSaveData() const override { return Live ? &*Live : nullptr; }
};

// The real manager and system, wired through a container as the game does, over a real data folder.
// Writes and loads run on the real worker pool; the scheduler is ticked by hand.
class SaveLoadRig
{
public:
    explicit SaveLoadRig(const std::filesystem::path& root) : Folder(root)
    {
        Clock.SetVirtual(true);
        // Both owners get a fresh record before anything is bound or initialized, so the manager
        // finds live data from the start.
        Profile.Live = ProfileSaveData::CreateNew("en_US");
        Cards.Live = PlayerCardsSaveData::CreateNew(10, 4, 12);
        Ioc.BindInstance(Folder);
        Ioc.BindInstance<IProfileSaveDataHolder>(Profile);
        Ioc.BindInstance<IPlayerCardsSaveDataHolder>(Cards);
        Ioc.Bind<SaveLoadSystem>();
        Ioc.Bind<SaveLoadManager>().WithInterfaces();
        Ioc.InitializeAll();
        System = &Ioc.Resolve<SaveLoadSystem>();
        Manager = &Ioc.Resolve<SaveLoadManager>();
    }

    void Frame()
    {
        // Advances by zero: a frame passes but no game time does.
        Clock.Advance(0);
        Sched.Tick();
    }

    // Ticks until both files hold every request made so far.
    void Settle()
    {
        TickUntil([this]
                  { return System->ProfileWriter().IsIdle() && System->PlayerCardsWriter().IsIdle(); });
    }

    // T may itself be an optional, as with the loads. The outer optional then says the task has
    // finished and the inner one whether a record was found, so a missing file still ends the
    // wait.
    template <typename T> T Run(Engine::Task<T> task)
    {
        std::optional<T> result;
        Engine::Forget(Capture(std::move(task), result));
        TickUntil([&] { return result.has_value(); });
        return std::move(*result);
    }

    template <typename Condition> void TickUntil(Condition condition)
    {
        // Uses the steady clock because the virtual one never moves here and would never reach a
        // deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the save flows did not finish");
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // The order of these members matters: later ones use earlier ones, and destruction runs in
    // reverse, so the container goes before the owners, the folder and the scheduler.
    Engine::GameClock Clock;
    Engine::GameClock::Scope ClockScope{Clock};
    Engine::Scheduler Sched{Clock};
    Engine::Scheduler::Scope SchedulerScope{Sched};
    Engine::DataFolder Folder;
    FakeProfileOwner Profile;
    FakeCardsOwner Cards;
    Engine::Container Ioc;
    // Both pointers refer to objects resolved from Ioc, so they are valid only as long as it is.
    SaveLoadSystem* System = nullptr;
    SaveLoadManager* Manager = nullptr;

private:
    // The task is taken by value so it lives in the coroutine's own frame across the wait; the
    // result belongs to Run, which waits for it.
    template <typename T> static Engine::Task<void> Capture(Engine::Task<T> task, std::optional<T>& result)
    {
        result.emplace(co_await task);
    }
};

} // namespace SaveLoadTesting
