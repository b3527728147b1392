/*
 * Keeps a list of callbacks in state shared by a source and its tokens, and runs them in
 * registration order on Cancel. A registration holds that state weakly together with an id, so it
 * can outlive the source and still be reset harmlessly. Only the flag is atomic; the list has no
 * lock.
 */
#include "engine/async/Cancellation.h"

#include "engine/async/OperationCanceled.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace Detail
{

void CancellationState::Cancel()
{
    // The flag is set before any callback runs, so a Register made from inside one runs at once
    // instead of growing the list.
    if (Canceled.exchange(true))
        return;
    // A callback may register or remove others (a resumed flow starting a new wait), so take them
    // one at a time from the live list instead of walking it.
    while (!Callbacks.empty())
    {
        // Moved out and erased before the call: the callback stays alive while it runs, and a
        // waiter resetting its own registration meanwhile finds nothing to remove.
        auto callback = std::move(Callbacks.front().second);
        Callbacks.erase(Callbacks.begin());
        callback();
    }
}

std::uint64_t CancellationState::Add(std::function<void()> callback)
{
    auto id = NextId++;
    Callbacks.emplace_back(id, std::move(callback));
    return id;
}

void CancellationState::Remove(std::uint64_t id)
{
    std::erase_if(Callbacks, [id](const auto& entry) { return entry.first == id; });
}

} // namespace Detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0))
{
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept
{
    if (this != &other)
    {
        // The callback held so far is removed first; otherwise it would stay registered with no id
        // left to remove it by.
        Reset();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Reset()
{
    // Ids start at 1, so 0 marks an empty or moved-from registration.
    if (auto state = _state.lock(); state && _id != 0)
        state->Remove(_id);
    _state.reset();
    _id = 0;
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (!_state)
        return {};
    if (_state->Canceled.load())
    {
        callback();
        return {};
    }
    return CancellationRegistration(_state, _state->Add(std::move(callback)));
}

} // namespace Engine
