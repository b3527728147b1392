/*
 * Drives flows from a per-frame Tick, which first runs work posted to a locked queue and then
 * polls the registered waits. Each wait node knows its slot in the list, and a removed node leaves
 * a null there until the list is compacted, so indices hold while flows resume and change it. Root
 * flows are owned here and destroyed with the scheduler. Apart from the queue, nothing is locked,
 * so the rest belongs to one thread.
 */
#include "engine/async/Scheduler.h"

#include "engine/async/OperationCanceled.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine
{
namespace
{

Scheduler*& CurrentScheduler()
{
    static Scheduler* current = nullptr;
    return current;
}

std::string Describe(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "unknown exception";
    }
}

} // namespace

namespace Detail
{

// Work arriving after Close is refused with false, so a late worker can still post to a queue
// whose scheduler has gone.
bool PostQueue::Post(std::function<void()> work)
{
    std::lock_guard lock(_mutex);
    if (_closed)
        return false;
    _work.push_back(std::move(work));
    return true;
}

std::vector<std::function<void()>> PostQueue::TakeAll()
{
    std::lock_guard lock(_mutex);
    // Emptying the queue in one step lets the work run without the lock; whatever it posts waits
    // for the next Tick.
    return std::exchange(_work, {});
}

void PostQueue::Close()
{
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _closed = true;
        dropped.swap(_work);
    }
    // The dropped work is destroyed here, outside the lock, since its captures may post again.
}

void ReportFlowFailure(std::exception_ptr error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const OperationCanceled&)
    {
    }
    catch (...)
    {
        Log::Error("Unhandled exception in a flow: {}", Describe(std::current_exception()));
    }
}

} // namespace Detail

Scheduler::Scheduler(GameClock& clock) : _clock(&clock) {}

Scheduler::~Scheduler()
{
    // From here AddWait records no node, so a flow that suspends during the teardown leaves no
    // pointer behind.
    _closing = true;
    _queue->Close();
    // Detached nodes skip RemoveWait in their destructors, which would otherwise index the cleared
    // list.
    for (auto* node : _waits)
        if (node)
            node->_owner = nullptr;
    _waits.clear();
    _freeSlots = 0;
    // Destroying a root destroys the chain of tasks it awaits; their awaiters unlink themselves
    // from whatever else they wait on as their frames go.
    while (!_roots.empty())
    {
        auto root = _roots.front();
        _roots.pop_front();
        // The list entry its promise remembers is already gone, so the owner is cleared before the
        // frame is destroyed.
        std::coroutine_handle<Detail::RootPromise>::from_address(root.address()).promise().Owner = nullptr;
        root.destroy();
    }
    if (CurrentScheduler() == this)
        CurrentScheduler() = nullptr;
}

void Scheduler::Tick()
{
    // A flow resumed below may call Tick itself; the nested call does nothing.
    if (_ticking)
        return;
    _ticking = true;
    ++_tickCount;

    for (auto& work : _queue->TakeAll())
    {
        try
        {
            work();
        }
        catch (...)
        {
            Log::Error("Posted work failed: {}", Describe(std::current_exception()));
        }
    }

    // The count is fixed before the walk, so a wait added by a flow resumed in it is first polled
    // next Tick. With 3 waits, a new one takes slot 3 and the loop ends at 2.
    const std::size_t count = _waits.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Detail::WaitNode* node = _waits[i];
        if (!node)
            continue;
        bool ready;
        try
        {
            ready = node->IsReady();
        }
        catch (...)
        {
            // Kept in the node so that await_resume rethrows it inside the waiting flow.
            node->_error = std::current_exception();
            ready = true;
        }
        if (!ready)
            continue;
        // The slot and owner are cleared before resuming, because the flow may destroy the node or
        // register it anew; afterwards the node must not be touched.
        _waits[i] = nullptr;
        ++_freeSlots;
        node->_owner = nullptr;
        node->_handle.resume();
    }

    if (_freeSlots > 0)
    {
        // Erasing keeps the order, but slots must be renumbered: in [a, null, c], c moves from 2
        // to 1.
        std::erase(_waits, nullptr);
        for (std::size_t i = 0; i < _waits.size(); ++i)
            _waits[i]->_slot = i;
        _freeSlots = 0;
    }
    _ticking = false;
}

void Scheduler::Post(std::function<void()> work)
{
    _queue->Post(std::move(work));
}

std::size_t Scheduler::WaitingCount() const
{
    return _waits.size() - _freeSlots;
}

void Scheduler::AddWait(Detail::WaitNode& node, std::coroutine_handle<> handle)
{
    node._handle = handle;
    node._error = nullptr;
    if (_closing)
        return;
    node._owner = this;
    node._slot = _waits.size();
    _waits.push_back(&node);
}

void Scheduler::RemoveWait(Detail::WaitNode& node)
{
    if (node._owner != this)
        return;
    // Nulled instead of erased, so the other nodes' slots and a running Tick's index stay valid.
    _waits[node._slot] = nullptr;
    ++_freeSlots;
    node._owner = nullptr;
    // Outside a tick nobody walks the list, so it can be tidied now; inside one, Tick does it.
    if (!_ticking && _freeSlots > 64 && _freeSlots * 2 > _waits.size())
    {
        // Compaction waits until over half the list is free, sparing a pass per removal: 65 free
        // of 129 qualifies (130 > 129), 65 of 130 does not.
        std::erase(_waits, nullptr);
        for (std::size_t i = 0; i < _waits.size(); ++i)
            _waits[i]->_slot = i;
        _freeSlots = 0;
    }
}

void Scheduler::Adopt(std::coroutine_handle<Detail::RootPromise> root)
{
    auto& promise = root.promise();
    promise.Owner = this;
    // Stored before the first resume, since the flow may run to its end inside it. List iterators
    // stay valid while other roots come and go.
    promise.Entry = _roots.insert(_roots.end(), root);
    root.resume();
}

void Scheduler::Release(std::list<std::coroutine_handle<>>::iterator root)
{
    _roots.erase(root);
}

Scheduler& Scheduler::Current()
{
    // Used while no scheduler is set, so callers always get a reference.
    static Scheduler fallback;
    Scheduler* current = CurrentScheduler();
    return current ? *current : fallback;
}

void Scheduler::SetCurrent(Scheduler* scheduler)
{
    CurrentScheduler() = scheduler;
}

// Scopes nest by restoring the previous scheduler, so they must end in reverse order.
Scheduler::Scope::Scope(Scheduler& scheduler) : _previous(CurrentScheduler())
{
    CurrentScheduler() = &scheduler;
}

Scheduler::Scope::~Scope()
{
    CurrentScheduler() = _previous;
}

} // namespace Engine
