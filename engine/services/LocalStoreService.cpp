/*
 * Simulates a store in memory. A purchase goes from PurchaseProduct to the presenter or the
 * scripted answer, then to OnAnswer, which reports a refusal or puts the order on the pending
 * list, and it ends with ConfirmPurchase. Handler calls are posted through Later, and each handler
 * is looked up when its task runs, so one set after the request is still used. Pending orders
 * survive a disconnect but not the service itself.
 */
#include "engine/services/LocalStoreService.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/services/ServiceSettings.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{

LocalStoreService::LocalStoreService(std::vector<CatalogueEntry> catalogue) : _catalogue(std::move(catalogue))
{
}

std::vector<LocalStoreService::CatalogueEntry>
LocalStoreService::ReadCatalogue(const ServiceSettings& settings)
{
    std::vector<CatalogueEntry> catalogue;
    for (const auto& entry : settings.List("products"))
    {
        std::string id = entry.GetString("productId");
        // An entry without an id could not be asked for, so it is dropped. One without a price
        // stays and shows "---".
        if (!id.empty())
            catalogue.push_back({std::move(id), entry.GetString("localPrice", "---")});
    }
    return catalogue;
}

LocalStoreService::~LocalStoreService()
{
    *_alive = false;
}

void LocalStoreService::Later(std::function<void()> work)
{
    // The posted work captures the service's this pointer, so it is skipped once the destructor
    // has cleared or released the flag. The flag is a plain bool without a lock, so posted work
    // and destruction belong on one thread.
    std::weak_ptr<bool> alive = _alive;
    Scheduler::Current().Post(
        [alive, work = std::move(work)]
        {
            if (auto flag = alive.lock(); flag && *flag)
                work();
        });
}

Task<void> LocalStoreService::ConnectAsync()
{
    // Each connect posts the whole pending list again, so a handler can see the same order more
    // than once until it is confirmed.
    _connected = true;
    // Orders the player accepted but the game never confirmed come back, as a real store redelivers them.
    for (const auto& order : _pendingOrders)
        Later(
            [this, order]
            {
                if (_handlers.PurchasePending)
                    _handlers.PurchasePending(order);
            });
    co_return;
}

void LocalStoreService::Disconnect()
{
    // A second call reports nothing. A purchase waiting for its answer and the pending orders are
    // left as they are, so both can still be completed while disconnected.
    if (!_connected)
        return;
    _connected = false;
    Later(
        [this]
        {
            if (_handlers.StoreDisconnected)
                _handlers.StoreDisconnected("disconnected");
        });
}

// The pointer leads into the catalogue, which is filled only in the constructor, so it stays
// valid. With duplicate ids the first entry wins.
const LocalStoreService::CatalogueEntry* LocalStoreService::FindEntry(const std::string& productId) const
{
    auto it = std::find_if(_catalogue.begin(), _catalogue.end(),
                           [&](const CatalogueEntry& entry) { return entry.ProductId == productId; });
    return it == _catalogue.end() ? nullptr : &*it;
}

void LocalStoreService::FetchProducts(std::vector<StoreProductDefinition> products)
{
    if (!_connected)
    {
        Later(
            [this]
            {
                if (_handlers.ProductsFetchFailed)
                    _handlers.ProductsFetchFailed("the store is not connected");
            });
        return;
    }
    // Unknown ids are left out without an error: asking for A and B when only A is sold reports A,
    // and a request with no match reports an empty list.
    std::vector<StoreProduct> found;
    for (const auto& definition : products)
        if (const auto* entry = FindEntry(definition.Id))
            found.push_back({entry->ProductId, entry->PriceText});
    Later(
        [this, found = std::move(found)]
        {
            if (_handlers.ProductsFetched)
                _handlers.ProductsFetched(found);
        });
}

void LocalStoreService::PurchaseProduct(const std::string& productId)
{
    // The number is taken before the checks, so a refused purchase has its own id too: if local-1
    // is refused, the next attempt is local-2.
    StoreOrder order{"local-" + std::to_string(_nextTransaction++), productId};
    const CatalogueEntry* entry = FindEntry(productId);
    std::string refusal;
    if (!_connected)
        refusal = "the store is not connected";
    else if (!entry)
        refusal = "the product is not available";
    else if (_awaitingAnswer)
        refusal = "another purchase is in progress";
    if (!refusal.empty())
    {
        Later(
            [this, order, refusal]
            {
                if (_handlers.PurchaseFailed)
                    _handlers.PurchaseFailed(order, refusal);
            });
        return;
    }

    // Set before the presenter runs, because it may answer at once. Set afterwards, it would undo
    // the reset in OnAnswer and block later purchases.
    _awaitingAnswer = order;
    std::weak_ptr<bool> alive = _alive;
    // The closure remembers that it was answered, so calling it again does nothing, and a window
    // that outlives the service can still call it without reaching a destroyed object.
    auto answer = [this, alive, order, answered = false](bool accepted) mutable
    {
        auto flag = alive.lock();
        if (answered || !flag || !*flag)
            return;
        answered = true;
        OnAnswer(order, accepted);
    };
    // The entry is not null here, since a missing one was refused above. The scripted answer is
    // read now, so changing it later does not affect this purchase.
    if (_presenter)
        _presenter(StoreProduct{entry->ProductId, entry->PriceText}, std::move(answer));
    else
        Later([answer = std::move(answer), accepted = _headlessAnswer]() mutable { answer(accepted); });
}

void LocalStoreService::OnAnswer(const StoreOrder& order, bool accepted)
{
    // Cleared for either answer before the result is posted, so a handler can start the next
    // purchase.
    _awaitingAnswer.reset();
    if (!accepted)
    {
        Later(
            [this, order]
            {
                if (_handlers.PurchaseFailed)
                    _handlers.PurchaseFailed(order, "the player cancelled the purchase");
            });
        return;
    }
    // Stored before the handler is posted, so the handler can confirm the order straight away.
    _pendingOrders.push_back(order);
    Later(
        [this, order]
        {
            if (_handlers.PurchasePending)
                _handlers.PurchasePending(order);
        });
}

void LocalStoreService::ConfirmPurchase(const StoreOrder& order)
{
    // Only the transaction id is compared, and the stored order is the one reported. Confirming an
    // order twice ends in the warning below.
    auto it =
        std::find_if(_pendingOrders.begin(), _pendingOrders.end(),
                     [&](const StoreOrder& pending) { return pending.TransactionId == order.TransactionId; });
    if (it == _pendingOrders.end())
    {
        Log::Warning("Store: order {} is not pending and cannot be confirmed", order.TransactionId);
        return;
    }
    // Copied first, because erase invalidates the iterator and the posted task needs the order
    // later.
    StoreOrder confirmed = *it;
    _pendingOrders.erase(it);
    Later(
        [this, confirmed]
        {
            if (_handlers.PurchaseConfirmed)
                _handlers.PurchaseConfirmed(confirmed);
        });
}

} // namespace Engine
