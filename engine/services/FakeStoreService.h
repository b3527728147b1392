#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/services/IStoreService.h"

#include <string>
#include <vector>

namespace Engine
{

// Scriptable store for tests: records what it is asked and raises its events when the test says so.
class FakeStoreService final : public IStoreService
{
public:
    void SetEventHandlers(StoreEventHandlers handlers) override
    {
        Handlers = std::move(handlers);
        ++HandlerRegistrations;
    }
    Task<void> ConnectAsync() override;
    void FetchProducts(std::vector<StoreProductDefinition> products) override
    {
        FetchRequests.push_back(std::move(products));
    }
    void PurchaseProduct(const std::string& productId) override { Purchases.push_back(productId); }
    void ConfirmPurchase(const StoreOrder& order) override { Confirmations.push_back(order); }

    // Lets every held ConnectAsync go on (and fail, if ConnectError is set by then).
    void ReleaseConnect();

    void RaiseProductsFetched(const std::vector<StoreProduct>& products);
    void RaiseProductsFetchFailed(const std::string& reason = "fetch failed");
    void RaiseDisconnected(const std::string& reason = "disconnected");
    void RaisePending(const StoreOrder& order);
    void RaiseConfirmed(const StoreOrder& order);
    void RaiseFailed(const StoreOrder& order, const std::string& reason = "failed");
    void RaiseDeferred(const StoreOrder& order);

    std::string ConnectError;
    bool HoldConnect = false;
    int ConnectCalls = 0;
    int HandlerRegistrations = 0;
    StoreEventHandlers Handlers;
    std::vector<std::vector<StoreProductDefinition>> FetchRequests;
    std::vector<std::string> Purchases;
    std::vector<StoreOrder> Confirmations;

private:
    TaskCompletionSource<void> _connectGate;
};

} // namespace Engine
