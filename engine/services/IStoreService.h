#pragma once

#include "engine/async/Task.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{

struct StoreProductDefinition
{
    std::string Id;
    bool IsConsumable = true;
};

struct StoreProduct
{
    std::string DefinitionId;
    std::string LocalizedPriceString;
};

struct StoreOrder
{
    std::string TransactionId;
    std::string ProductId;
};

// The store's events. Each is optional; they arrive on the main thread, never inside the call that caused
// them, so a handler may call back into the store.
struct StoreEventHandlers
{
    std::function<void(const std::string& reason)> StoreDisconnected;
    std::function<void(const std::vector<StoreProduct>& products)> ProductsFetched;
    std::function<void(const std::string& reason)> ProductsFetchFailed;
    std::function<void(const StoreOrder& order)> PurchasePending;
    std::function<void(const StoreOrder& order)> PurchaseConfirmed;
    std::function<void(const StoreOrder& order, const std::string& reason)> PurchaseFailed;
    std::function<void(const StoreOrder& order)> PurchaseDeferred;
};

// The in-app store.
class IStoreService
{
public:
    virtual ~IStoreService() = default;

    // Replaces every earlier handler.
    virtual void SetEventHandlers(StoreEventHandlers handlers) = 0;
    // Throws when the store cannot be reached.
    virtual Task<void> ConnectAsync() = 0;
    // Answers with ProductsFetched (the products the store knows) or ProductsFetchFailed.
    virtual void FetchProducts(std::vector<StoreProductDefinition> products) = 0;
    // Answers with PurchasePending (then, once confirmed, PurchaseConfirmed), PurchaseFailed or
    // PurchaseDeferred.
    virtual void PurchaseProduct(const std::string& productId) = 0;
    virtual void ConfirmPurchase(const StoreOrder& order) = 0;
};

} // namespace Engine
