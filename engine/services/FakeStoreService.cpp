/*
 * Drives a scripted store from the test's side. Connecting can be held at a gate and then fail,
 * while the Raise methods call the registered handlers directly on the caller's stack and do
 * nothing where a handler is unset. No event follows from a request by itself.
 */
#include "engine/services/FakeStoreService.h"

#include <stdexcept>

namespace Engine
{

Task<void> FakeStoreService::ConnectAsync()
{
    ++ConnectCalls;
    if (HoldConnect)
    {
        // Releasing with nobody waiting leaves the gate completed; the next held connect swaps in
        // a fresh one and still waits.
        if (_connectGate.IsCompleted())
            _connectGate = TaskCompletionSource<void>();
        // The local copy keeps this call on its own gate even if a later call replaces the member.
        auto gate = _connectGate;
        co_await gate;
    }
    if (!ConnectError.empty())
        throw std::runtime_error(ConnectError);
}

void FakeStoreService::ReleaseConnect()
{
    auto gate = _connectGate;
    gate.TrySetResult();
}

void FakeStoreService::RaiseProductsFetched(const std::vector<StoreProduct>& products)
{
    if (Handlers.ProductsFetched)
        Handlers.ProductsFetched(products);
}

void FakeStoreService::RaiseProductsFetchFailed(const std::string& reason)
{
    if (Handlers.ProductsFetchFailed)
        Handlers.ProductsFetchFailed(reason);
}

void FakeStoreService::RaiseDisconnected(const std::string& reason)
{
    if (Handlers.StoreDisconnected)
        Handlers.StoreDisconnected(reason);
}

void FakeStoreService::RaisePending(const StoreOrder& order)
{
    if (Handlers.PurchasePending)
        Handlers.PurchasePending(order);
}

void FakeStoreService::RaiseConfirmed(const StoreOrder& order)
{
    if (Handlers.PurchaseConfirmed)
        Handlers.PurchaseConfirmed(order);
}

void FakeStoreService::RaiseFailed(const StoreOrder& order, const std::string& reason)
{
    if (Handlers.PurchaseFailed)
        Handlers.PurchaseFailed(order, reason);
}

void FakeStoreService::RaiseDeferred(const StoreOrder& order)
{
    if (Handlers.PurchaseDeferred)
        Handlers.PurchaseDeferred(order);
}

} // namespace Engine
