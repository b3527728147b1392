#pragma once

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/GameClock.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace TestSupport
{

// The frames of a test on virtual time, one way for every rig: a frame moves the clock, resumes waiting
// flows, plays tweens and updates the scene (as far as the rig has them). Flows run the way game code
// starts them, and Run waits for one to finish, giving worker threads time while it waits.
class FrameLoop
{
public:
    using FrameStep = std::function<void()>;

    FrameLoop(FrameStep frame, const Engine::GameClock& clock) : _frame(std::move(frame)), _clock(&clock) {}

    // A frame as the application runs it, over the parts a rig has; tweens and scene may be null.
    static FrameLoop Of(Engine::GameClock& clock, Engine::Scheduler& scheduler,
                        Engine::TweenManager* tweens = nullptr, Engine::Scene* scene = nullptr)
    {
        return FrameLoop(
            [&clock, &scheduler, tweens, scene]
            {
                clock.Advance(0);
                scheduler.Tick();
                if (tweens)
                    tweens->Update(clock);
                if (scene)
                {
                    scene->Update(static_cast<float>(clock.DeltaTime()));
                    scene->ProcessDestroyed();
                }
            },
            clock);
    }

    void Frame() { _frame(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            _frame();
    }
    // The frames that make up the given seconds of game time.
    void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds / _clock->Step()))); }
    // Until the game clock reads at least `time` seconds.
    void RunUntil(double time)
    {
        while (_clock->Time() < time)
            _frame();
    }

    // Frames until the condition holds; a test whose flows never get there fails instead of hanging.
    template <typename Condition> void FramesUntil(Condition condition)
    {
        // Generous: a drawn frame under a loaded machine takes a tenth of a second.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int frame = 0; !condition(); ++frame)
        {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the flows did not finish");
            _frame();
            // Saves and loads finish on worker threads; give them time once a flow is waiting for them.
            if (frame >= 16)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // Starts a flow the way game code does and reports whether it has finished.
    template <typename T> std::shared_ptr<bool> Start(Engine::Task<T> task)
    {
        auto done = std::make_shared<bool>(false);
        Engine::Forget(Track(std::move(task), done));
        return done;
    }

    template <typename T> T Run(Engine::Task<T> task)
    {
        auto result = std::make_shared<std::optional<T>>();
        Engine::Forget(Keep(std::move(task), result));
        FramesUntil([&] { return result->has_value(); });
        return std::move(**result);
    }
    void Run(Engine::Task<void> task)
    {
        auto done = Start(std::move(task));
        FramesUntil([&] { return *done; });
    }

private:
    template <typename T> static Engine::Task<void> Track(Engine::Task<T> task, std::shared_ptr<bool> done)
    {
        co_await task;
        *done = true;
    }
    template <typename T>
    static Engine::Task<void> Keep(Engine::Task<T> task, std::shared_ptr<std::optional<T>> result)
    {
        *result = co_await task;
    }

    FrameStep _frame;
    const Engine::GameClock* _clock;
};

} // namespace TestSupport
