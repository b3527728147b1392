#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine
{

// A small pool of background threads for work that must stay off the main thread (file writes,
// decoding, network waits). Jobs run in the order they were queued, several at a time.
class WorkerPool
{
public:
    explicit WorkerPool(std::size_t threads);
    // Jobs not yet started when the pool goes are dropped; running ones are waited for.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // A job that throws is logged; the worker carries on.
    void Enqueue(std::function<void()> job);
    std::size_t ThreadCount() const { return _threads.size(); }
    // Jobs queued or running. A flow that awaited a job is resumed by the first scheduler tick after
    // its job has left this count, so a caller that runs frames only at zero sees every job take no
    // frame at all: what a player bot needs to play the same game whatever the machine's speed.
    std::size_t Pending() const;

    // The process-wide pool, started on first use.
    static WorkerPool& Shared();

private:
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::size_t _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace Engine
