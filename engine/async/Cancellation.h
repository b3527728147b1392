#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

namespace Detail
{

struct CancellationState
{
    std::atomic<bool> Canceled = false;
    std::uint64_t NextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> Callbacks;

    void Cancel();
    std::uint64_t Add(std::function<void()> callback);
    void Remove(std::uint64_t id);
};

} // namespace Detail

// Undoes a callback registration when it goes, so a waiter that is destroyed is never called back.
class CancellationRegistration
{
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id)
    {
    }
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Reset(); }

    void Reset();

private:
    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// The listening side. A default token can never be cancelled. Registration and cancellation happen
// on the main thread; IsCancellationRequested may be read from any thread (a worker job polling it).
class CancellationToken
{
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    bool IsCancellationRequested() const { return _state && _state->Canceled.load(); }
    // Throws OperationCanceled when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs the callback on Cancel, or at once when the token is already cancelled (and then the
    // returned registration is empty).
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

class CancellationSource
{
public:
    CancellationSource() : _state(std::make_shared<Detail::CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->Canceled.load(); }
    // Resumes every cancellable wait on this source at once, each with OperationCanceled; a second
    // call does nothing.
    void Cancel() { _state->Cancel(); }

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Engine
