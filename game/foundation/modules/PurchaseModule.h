#pragma once

#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/ScopedSubscription.h"
#include "game/foundation/modules/PurchaseModuleParameters.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine
{
class Container;
class ICloudServices;
class IStoreService;
class SignalBus;
struct StoreOrder;
struct StoreProduct;
} // namespace Engine

namespace Cindervault::Utils
{
class InternetConnectionChecker;
}

namespace Cindervault::Utils::Modules
{

class IFloatingMessageService;
class IPurchaseRewardGranter;

// Sells the crystal packs through the platform's store and tells each buyer whether the purchase went
// through. Granting the crystals is the buyer's business, except for an order no buyer waits for (the store
// delivers it again after the game was closed mid-purchase): the module grants that one itself and confirms
// it to the store only once the crystals are saved, so a paid order is never lost.
class PurchaseModule final : public Engine::IInitializable
{
public:
    static constexpr const char* RetryMessage = "Something wrong with internet connection. Retrying...";

    explicit PurchaseModule(PurchaseModuleParameters parameters);
    ~PurchaseModule() override;
    PurchaseModule(const PurchaseModule&) = delete;
    PurchaseModule& operator=(const PurchaseModule&) = delete;

    void Inject(Engine::Container& container);

    // Connects to the store and fetches the products; does nothing while initialised or initialising.
    void Initialize() override;

    // completeAction hears true when the store confirms the order, false otherwise; exactly once per call.
    void BuyProduct(PurchaseProductType productType, std::function<void(bool)> completeAction);

    // The localised price, or "---" while it is unknown.
    std::string GetProductPrice(PurchaseProductType productType) const;

    // What the pack grants, from the store's settings; 0 for a pack the game does not sell.
    int GetProductCrystals(PurchaseProductType productType) const;

    bool IsInitialized() const { return _isInitialized; }
    bool IsInitializationProcessing() const { return _isInitializationProcessing; }

private:
    Engine::Task<void> InitializeAsync();
    void RegisterStoreHandlers();
    void OnProductsFetched(const std::vector<Engine::StoreProduct>& products);
    void OnStoreDisconnected();
    void OnProductsFetchFailed();
    void OnPurchaseOutcome(const Engine::StoreOrder& order, bool success);
    void OnPurchasePending(const Engine::StoreOrder& order);
    Engine::Task<void> GrantUnclaimedOrder(Engine::StoreOrder order);
    void OnInternetConnectionChanged(bool hasConnection);
    void Complete(bool success);

    PurchaseModuleParameters _parameters;
    std::vector<PurchaseModuleProduct> _purchaseProducts;
    std::function<void(bool)> _completeAction;
    // The product whose buyer _completeAction answers; outcomes of other products are not theirs.
    std::string _completeProductId;
    bool _isInitialized = false;
    bool _isInitializationProcessing = false;
    bool _isCheckInternetSubscribed = false;

    Engine::IStoreService* _storeController = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    InternetConnectionChecker* _internetConnectionChecker = nullptr;
    Engine::ICloudServices* _cloudServices = nullptr;
    Engine::IStoreService* _store = nullptr;
    IFloatingMessageService* _overlayManager = nullptr;
    IPurchaseRewardGranter* _rewardGranter = nullptr;
    // Orders granted by the module in this run, by transaction: a store that delivers one again before
    // it is confirmed (a reconnection, a save that failed) must not grant it twice.
    std::set<std::string> _grantedOrders;
    Engine::ScopedSubscription _internetSubscription;
    // The store keeps our handlers; they check this before touching a module that is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Cindervault::Utils::Modules
