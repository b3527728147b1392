/*
 * Each worker thread loops in Run, taking jobs from the front of one deque that Enqueue fills from
 * the back. One mutex guards the deque, the stop flag and the running count, and it is free while
 * a job executes. The destructor raises the flag, wakes the workers and joins them.
 */
#include "engine/async/WorkerPool.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace Engine
{

WorkerPool::WorkerPool(std::size_t threads)
{
    threads = std::max<std::size_t>(threads, 1);
    _threads.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i)
        _threads.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool()
{
    // Outlives the locked block, so the captures of dropped jobs are destroyed with the mutex
    // free; a destructor among them that called Pending would deadlock otherwise.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_jobs);
    }
    _wake.notify_all();
    for (auto& thread : _threads)
        thread.join();
}

void WorkerPool::Enqueue(std::function<void()> job)
{
    {
        std::lock_guard lock(_mutex);
        if (_stopping)
            return;
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::Run()
{
    for (;;)
    {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping)
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
            // Counted under the same lock as the pop, so Pending cannot miss a job between the
            // two.
            ++_running;
        }
        try
        {
            job();
        }
        catch (const std::exception& e)
        {
            Log::Error("Worker job failed: {}", e.what());
        }
        catch (...)
        {
            Log::Error("Worker job failed: unknown exception");
        }
        // The job's captures go before it stops counting, so nothing of it is left once Pending says 0.
        job = nullptr;
        std::lock_guard lock(_mutex);
        --_running;
    }
}

std::size_t WorkerPool::Pending() const
{
    std::lock_guard lock(_mutex);
    return _jobs.size() + _running;
}

WorkerPool& WorkerPool::Shared()
{
    // With 8 hardware threads this gives 5 - 1 = 4 workers; an unknown count, reported as 0, gives
    // 2 - 1 = 1.
    static WorkerPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 5) - 1);
    return pool;
}

} // namespace Engine
