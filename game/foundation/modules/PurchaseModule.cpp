/*
 * Connects to the store, fetches prices and carries each purchase to a yes or no for its buyer.
 * Inject must run before Initialize, which starts the cloud services, attaches the store handlers,
 * connects and asks for the products; the store's events then end the initialising state. One
 * buyer waits at a time, held in _completeAction and _completeProductId, and store events are
 * matched to it by product id. A pending order that matches is confirmed at once; any other goes
 * to GrantUnclaimedOrder, which has the crystals saved before confirming.
 */
#include "game/foundation/modules/PurchaseModule.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/services/ICloudServices.h"
#include "engine/services/IStoreService.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/modules/IPurchaseRewardGranter.h"
#include "game/foundation/modules/InternetConnectionChecker.h"
#include "game/foundation/signals/ServiceSignals.h"

#include <algorithm>
#include <exception>

namespace Cindervault::Utils::Modules
{

PurchaseModule::PurchaseModule(PurchaseModuleParameters parameters) : _parameters(std::move(parameters)) {}

// A store handler that is still running holds the shared flag and keeps it from expiring, so its
// value must also say that the module is gone.
PurchaseModule::~PurchaseModule()
{
    *_alive = false;
}

void PurchaseModule::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _internetConnectionChecker = &container.Resolve<InternetConnectionChecker>();
    _cloudServices = &container.Resolve<Engine::ICloudServices>();
    _store = &container.Resolve<Engine::IStoreService>();
    _overlayManager = &container.Resolve<IFloatingMessageService>();
    _rewardGranter = &container.Resolve<IPurchaseRewardGranter>();
}

void PurchaseModule::Initialize()
{
    if (_isInitialized || _isInitializationProcessing)
        return;
    // Set before the coroutine starts, so a second call, say from a connection signal, returns
    // above until this attempt ends.
    _isInitializationProcessing = true;
    if (!_isCheckInternetSubscribed)
    {
        _isCheckInternetSubscribed = true;
        _internetSubscription = _signalBus->SubscribeScoped<GameEvents::InternetConnectionChangedSignal>(
            [this](const GameEvents::InternetConnectionChangedSignal& signal)
            { OnInternetConnectionChanged(signal.HasInternetConnection); });
    }
    Engine::Forget(InitializeAsync());
}

Engine::Task<void> PurchaseModule::InitializeAsync()
{
    // Kept in the coroutine's own frame and checked after each wait: the module may be destroyed
    // meanwhile, and then no member may be touched.
    std::weak_ptr<bool> alive = _alive;
    try
    {
        co_await _cloudServices->InitializeAsync();
    }
    catch (const std::exception& error)
    {
        if (alive.expired())
            co_return;
        Engine::Log::Error("An error occurred during purchase services initialization: {}", error.what());
        _isInitialized = false;
        _isInitializationProcessing = false;
        co_return;
    }
    if (alive.expired())
        co_return;

    _storeController = _store;
    // Attached before connecting, so orders the store delivers as soon as it connects find their
    // handlers.
    RegisterStoreHandlers();

    try
    {
        co_await _storeController->ConnectAsync();
    }
    catch (const std::exception& error)
    {
        if (alive.expired())
            co_return;
        // Left initialising, the module would never try again; not initialising, connectivity or the next
        // purchase retries.
        Engine::Log::Error("The store could not be connected: {}", error.what());
        _isInitializationProcessing = false;
        co_return;
    }
    if (alive.expired())
        co_return;

    _purchaseProducts = _parameters.ConsumableProducts;
    std::vector<Engine::StoreProductDefinition> definitions;
    for (const auto& product : _purchaseProducts)
        definitions.push_back({product.ProductId, true});
    // The attempt is not over here: the flag stays set until a fetch result or a disconnection
    // clears it.
    _storeController->FetchProducts(std::move(definitions));
}

void PurchaseModule::RegisterStoreHandlers()
{
    std::weak_ptr<bool> weak = _alive;
    // Wraps a handler so that it is skipped once the module is gone. The wrapper holds only a weak
    // reference, as a shared one kept by the store would stop the flag from ever expiring.
    auto guard = [weak](auto handler)
    {
        return [weak, handler](const auto&... arguments)
        {
            if (auto alive = weak.lock(); alive && *alive)
                handler(arguments...);
        };
    };
    Engine::StoreEventHandlers handlers;
    handlers.StoreDisconnected = guard([this](const std::string&) { OnStoreDisconnected(); });
    handlers.ProductsFetched =
        guard([this](const std::vector<Engine::StoreProduct>& products) { OnProductsFetched(products); });
    handlers.ProductsFetchFailed = guard([this](const std::string&) { OnProductsFetchFailed(); });
    handlers.PurchasePending = guard([this](const Engine::StoreOrder& order) { OnPurchasePending(order); });
    handlers.PurchaseConfirmed =
        guard([this](const Engine::StoreOrder& order) { OnPurchaseOutcome(order, true); });
    handlers.PurchaseFailed = guard([this](const Engine::StoreOrder& order, const std::string&)
                                    { OnPurchaseOutcome(order, false); });
    // A deferred order ends the wait with false. If it becomes pending later, with no buyer
    // waiting for that product, OnPurchasePending has the module grant it.
    handlers.PurchaseDeferred =
        guard([this](const Engine::StoreOrder& order) { OnPurchaseOutcome(order, false); });
    _storeController->SetEventHandlers(std::move(handlers));
}

void PurchaseModule::OnProductsFetched(const std::vector<Engine::StoreProduct>& products)
{
    for (const auto& product : products)
    {
        auto entry =
            std::find_if(_purchaseProducts.begin(), _purchaseProducts.end(),
                         [&](const PurchaseModuleProduct& p) { return p.ProductId == product.DefinitionId; });
        if (entry != _purchaseProducts.end())
            entry->ProductPrice = product.LocalizedPriceString;
    }
    // The state is updated before the signal, so a listener can read prices or buy from its
    // handler.
    _isInitialized = true;
    _isInitializationProcessing = false;
    _signalBus->Fire(GameEvents::PurchaseModuleInitializedSignal());
}

void PurchaseModule::OnStoreDisconnected()
{
    _isInitialized = false;
    _isInitializationProcessing = false;
}

void PurchaseModule::OnProductsFetchFailed()
{
    _isInitializationProcessing = false;
    Complete(false);
}

void PurchaseModule::OnPurchasePending(const Engine::StoreOrder& order)
{
    // The waiting buyer grants the crystals when it hears of the confirmation.
    if (_completeAction && order.ProductId == _completeProductId)
    {
        _storeController->ConfirmPurchase(order);
        return;
    }
    Engine::Forget(GrantUnclaimedOrder(order));
}

// The order is taken by value because the coroutine may still be running after the handler's
// reference has ended.
Engine::Task<void> PurchaseModule::GrantUnclaimedOrder(Engine::StoreOrder order)
{
    // Recorded before the wait below, so a second delivery during the save is caught too. With a
    // pack of 100 crystals, the first delivery of an order grants 100 and the next one in this run
    // grants none.
    if (!_grantedOrders.insert(order.TransactionId).second)
    {
        Engine::Log::Warning("Store order {} was delivered again; its crystals were granted already",
                             order.TransactionId);
        co_return;
    }
    const auto& products = _parameters.ConsumableProducts;
    auto product =
        std::find_if(products.begin(), products.end(),
                     [&](const PurchaseModuleProduct& p) { return p.ProductId == order.ProductId; });
    if (product == products.end())
    {
        // Left pending, the store offers it again at the next start, when a build may know the product.
        Engine::Log::Error("Store order {} is for the unknown product \"{}\"; it is left unconfirmed",
                           order.TransactionId, order.ProductId);
        // Nothing was granted, so the id is taken out again; a later delivery must not pass for
        // one already granted.
        _grantedOrders.erase(order.TransactionId);
        co_return;
    }
    const int crystals = product->Crystals;
    std::weak_ptr<bool> alive = _alive;
    Engine::Log::Info("Store order {} for {} arrived with no purchase waiting; granting its {} crystals",
                      order.TransactionId, order.ProductId, crystals);
    const bool saved = co_await _rewardGranter->GrantCrystals(crystals);
    if (alive.expired())
        co_return;
    if (!saved)
    {
        // Unconfirmed, the store delivers the order again at the next start: the player may then get the
        // crystals twice, but never loses what they paid for.
        Engine::Log::Error("The crystals of store order {} could not be saved; the order is left unconfirmed",
                           order.TransactionId);
        // The id stays in _grantedOrders, so another delivery in this run does not grant the
        // crystals again.
        co_return;
    }
    if (_storeController)
        _storeController->ConfirmPurchase(order);
}

void PurchaseModule::OnPurchaseOutcome(const Engine::StoreOrder& order, bool success)
{
    // With nobody waiting the stored id is empty, so the confirmation of an order the module
    // granted itself answers no one.
    if (order.ProductId == _completeProductId)
        Complete(success);
}

void PurchaseModule::Complete(bool success)
{
    // Taken out first: the buyer may start the next purchase from inside its callback.
    auto action = std::exchange(_completeAction, {});
    _completeProductId.clear();
    if (action)
        action(success);
}

void PurchaseModule::OnInternetConnectionChanged(bool hasConnection)
{
    if (hasConnection && !_isInitialized)
        Initialize();
}

void PurchaseModule::BuyProduct(PurchaseProductType productType, std::function<void(bool)> completeAction)
{
    // An empty _completeAction means that no purchase is waiting, so a missing callback is
    // replaced by one that does nothing; the purchase then still blocks a second one.
    if (!completeAction)
        completeAction = [](bool) {};
    if (!_isInitialized && !_isInitializationProcessing &&
        _internetConnectionChecker->HasInternetConnection())
    {
        // This only starts a new attempt, whose products arrive later; the buyer is answered false
        // and has to ask again.
        Initialize();
        if (_overlayManager)
            _overlayManager->ShowFloatingMessage(RetryMessage);
        completeAction(false);
        return;
    }
    if (_completeAction)
    {
        // The waiting buyer keeps its answer; this one cannot buy until that purchase ends.
        completeAction(false);
        return;
    }
    auto entry = std::find_if(_purchaseProducts.begin(), _purchaseProducts.end(),
                              [&](const PurchaseModuleProduct& p) { return p.ProductType == productType; });
    // The list is empty until InitializeAsync has first connected, so a purchase asked for before
    // that is refused here.
    if (entry == _purchaseProducts.end() || !_storeController)
    {
        completeAction(false);
        return;
    }
    // Both are stored before the store is asked, in case it answers inside the call. The id is
    // passed from entry because Complete clears _completeProductId.
    _completeAction = std::move(completeAction);
    _completeProductId = entry->ProductId;
    _storeController->PurchaseProduct(entry->ProductId);
}

std::string PurchaseModule::GetProductPrice(PurchaseProductType productType) const
{
    auto entry = std::find_if(_purchaseProducts.begin(), _purchaseProducts.end(),
                              [&](const PurchaseModuleProduct& p) { return p.ProductType == productType; });
    if (entry == _purchaseProducts.end() || entry->ProductPrice.empty())
        return PurchaseModuleProduct::NoPrice;
    return entry->ProductPrice;
}

int PurchaseModule::GetProductCrystals(PurchaseProductType productType) const
{
    // Read from the settings rather than the list filled after connecting, so the amount is known
    // before the store is reached.
    const auto& products = _parameters.ConsumableProducts;
    auto entry = std::find_if(products.begin(), products.end(),
                              [&](const PurchaseModuleProduct& p) { return p.ProductType == productType; });
    return entry == products.end() ? 0 : entry->Crystals;
}

} // namespace Cindervault::Utils::Modules
