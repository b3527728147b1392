/*
 * Drives the purchase module through fake cloud and store services, with connectivity coming from
 * the real checker and a local server. A test usually initialises the module, answers its product
 * fetch, and then raises store events by hand, checking what the buyer heard, what was granted and
 * what was confirmed to the store. Orders take one of two paths: one that a buyer waits for is
 * confirmed at once, and one that nobody waits for is granted first and confirmed after the save.
 * The later tests cover failed, repeated and overlapping initialisation.
 */
#include "ModulesTestSupport.h"

#include "engine/core/Log.h"
#include "engine/services/FakeCloudServices.h"
#include "engine/services/FakeStoreService.h"
#include "game/foundation/modules/PurchaseModule.h"

#include <optional>

using namespace Cindervault;
using namespace Cindervault::Utils::Modules;
using Engine::StoreOrder;

namespace
{

// The answers one buyer heard.
struct Buyer
{
    std::vector<bool> Heard;
    std::function<void(bool)> Callback()
    {
        // The callback points at this buyer, so the buyer must stay in place for as long as the
        // module may call it.
        return [this](bool result) { Heard.push_back(result); };
    }
};

using ModulesTests::RecordingOverlay;

class PurchaseModuleTest : public ModulesTests::ModulesTest
{
protected:
    PurchaseModuleTest()
    {
        // The services and the checker are bound before the module is instantiated, so the
        // container can supply them.
        container.BindInstance<Engine::ICloudServices>(cloud);
        container.BindInstance<Engine::IStoreService>(store);
        container.BindInstance<IFloatingMessageService>(overlay);
        MakeChecker();
        bus.Subscribe<GameEvents::PurchaseModuleInitializedSignal>([this] { ++initializedSignals; });
        PurchaseModuleParameters parameters;
        // The amounts 25 and 320 are the ones the grant tests expect for `small` and `large`.
        parameters.ConsumableProducts = {{PurchaseProductType::CrystalsSmall, "small", "---", 25},
                                         {PurchaseProductType::CrystalsLarge, "large", "---", 320}};
        module = container.Instantiate<PurchaseModule>(parameters);
    }

    // Runs the initialisation up to the product fetch and answers it.
    void InitializeWithPrices()
    {
        module->Initialize();
        // One frame takes the initialisation as far as the product fetch, where it waits for the
        // store's answer.
        loop.Frame();
        ASSERT_EQ(store.FetchRequests.size(), 1u);
        // The answer mixes a usable price, an empty one and a product the module never asked for;
        // none of these may keep the module from becoming initialised.
        store.RaiseProductsFetched({{"small", "$1.99"}, {"large", ""}, {"unknown", "$5"}});
        ASSERT_TRUE(module->IsInitialized());
    }

    Engine::FakeCloudServices cloud;
    Engine::FakeStoreService store;
    RecordingOverlay overlay;
    // Declared after the fakes, so it is destroyed before them, as members are destroyed in
    // reverse order.
    std::unique_ptr<PurchaseModule> module;
    int initializedSignals = 0;
};

TEST_F(PurchaseModuleTest, PricesAreKnownOnceTheProductsAreFetched)
{
    // Before the fetch the configured price text is returned.
    EXPECT_EQ(module->GetProductPrice(PurchaseProductType::CrystalsSmall), "---");
    InitializeWithPrices();
    EXPECT_EQ(store.FetchRequests[0].size(), 2u);
    EXPECT_EQ(store.FetchRequests[0][0].Id, "small");
    EXPECT_TRUE(store.FetchRequests[0][0].IsConsumable);
    EXPECT_EQ(module->GetProductPrice(PurchaseProductType::CrystalsSmall), "$1.99");
    EXPECT_EQ(module->GetProductPrice(PurchaseProductType::CrystalsLarge), "---") << "an empty price text";
    EXPECT_EQ(module->GetProductPrice(PurchaseProductType::CrystalsMedium), "---") << "not sold";
    EXPECT_EQ(module->GetProductPrice(PurchaseProductType::None), "---");
    EXPECT_EQ(initializedSignals, 1);
    EXPECT_FALSE(module->IsInitializationProcessing());
}

TEST_F(PurchaseModuleTest, EachStoreOutcomeAnswersTheBuyer)
{
    InitializeWithPrices();
    struct Case
    {
        const char* Name;
        std::function<void(const StoreOrder&)> Outcome;
        std::vector<bool> Heard;
    };
    const Case cases[] = {
        {"confirmed", [&](const StoreOrder& o) { store.RaiseConfirmed(o); }, {true}},
        {"failed", [&](const StoreOrder& o) { store.RaiseFailed(o); }, {false}},
        {"deferred", [&](const StoreOrder& o) { store.RaiseDeferred(o); }, {false}},
        {"fetch failed", [&](const StoreOrder&) { store.RaiseProductsFetchFailed(); }, {false}},
        {"another product's outcome",
         [&](const StoreOrder&) {
             // The buyer waits for `small`, so a confirmed `large` must not answer them.
             store.RaiseConfirmed({"t", "large"});
         },
         {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Buyer buyer;
        // The fake keeps its purchases from case to case, and the check below expects this case's
        // alone.
        store.Purchases.clear();
        module->BuyProduct(PurchaseProductType::CrystalsSmall, buyer.Callback());
        ASSERT_EQ(store.Purchases, std::vector<std::string>{"small"});
        const StoreOrder order{"t1", "small"};
        // A pending order makes the module confirm it to the store, but the buyer hears nothing
        // until the store reports an outcome.
        store.RaisePending(order);
        ASSERT_EQ(store.Confirmations.size(), 1u) << "a pending order is confirmed at once";
        store.Confirmations.clear();
        EXPECT_TRUE(buyer.Heard.empty());
        // A failed product fetch also ends the wait with false, although it names no order.
        c.Outcome(order);
        EXPECT_EQ(buyer.Heard, c.Heard);
        store.RaiseFailed(order); // clears what the case left waiting
    }
}

// An order the store delivers with nobody waiting for it (the game was killed mid-purchase and the store
// delivers it again at the next start): paid for, so granted, and confirmed only once the grant is saved.
TEST_F(PurchaseModuleTest, AnOrderNoBuyerWaitsForIsGrantedAndConfirmedOnlyOnceSaved)
{
    InitializeWithPrices();
    struct Case
    {
        const char* Name;
        StoreOrder Order;
        std::vector<int> Grants;
        std::optional<bool> Saved; // none: the save has not answered yet
        size_t Confirmations;
        size_t Errors;
    };
    // The cases share one module, which does not grant a transaction twice in a run, so each needs
    // its own transaction id.
    const Case cases[] = {
        {"saving", {"t1", "large"}, {320}, std::nullopt, 0, 0},
        {"saved", {"t2", "small"}, {25}, true, 1, 0},
        {"not saved", {"t3", "small"}, {25}, false, 0, 1},
        {"an unknown product", {"t4", "gems"}, {}, std::nullopt, 0, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        granter.Grants.clear();
        granter.Saves.clear();
        store.Confirmations.clear();
        Engine::LogCapture log;
        store.RaisePending(c.Order);
        EXPECT_EQ(granter.Grants, c.Grants);
        EXPECT_TRUE(store.Confirmations.empty()) << "nothing is confirmed before the save has answered";
        if (c.Saved)
        {
            ASSERT_EQ(granter.Saves.size(), 1u);
            // No frame runs between this answer and the checks, so the confirmation has to follow
            // directly from the save's result.
            granter.Saves[0].TrySetResult(*c.Saved);
        }
        // A saved grant (t2) gives one confirmation. A refused save (t3) gives none and logs an
        // error, and an unknown product (t4) logs an error without any grant.
        ASSERT_EQ(store.Confirmations.size(), c.Confirmations);
        if (c.Confirmations)
        {
            EXPECT_EQ(store.Confirmations[0].TransactionId, c.Order.TransactionId);
        }
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.Errors);
    }

    // Delivered again in the same run (the store reconnected): granted once only.
    granter.Grants.clear();
    // The save of t1 has never answered and that of t3 was refused; neither state lets a repeated
    // delivery grant the crystals again.
    store.RaisePending({"t1", "large"});
    store.RaisePending({"t3", "small"});
    EXPECT_TRUE(granter.Grants.empty());
}

TEST_F(PurchaseModuleTest, TheWaitingBuyersOwnOrderIsLeftToTheBuyer)
{
    InitializeWithPrices();
    Buyer buyer;
    module->BuyProduct(PurchaseProductType::CrystalsSmall, buyer.Callback());
    store.RaisePending({"old", "large"}); // an earlier run's order, delivered meanwhile
    store.RaisePending({"t1", "small"});
    ASSERT_EQ(store.Confirmations.size(), 1u) << "the buyer's order at once";
    EXPECT_EQ(store.Confirmations[0].TransactionId, "t1");
    EXPECT_EQ(granter.Grants, std::vector<int>{320}) << "only the order nobody waits for";
    store.RaiseConfirmed({"t1", "small"});
    EXPECT_EQ(buyer.Heard, std::vector<bool>{true});
    // The only save belongs to the `large` order, so its answer brings the second confirmation,
    // independently of the buyer's finished purchase.
    granter.Saves[0].TrySetResult(true);
    EXPECT_EQ(store.Confirmations.size(), 2u);
}

TEST_F(PurchaseModuleTest, ASecondBuyerWhileOneWaitsHearsNoAtOnce)
{
    InitializeWithPrices();
    Buyer first, second;
    module->BuyProduct(PurchaseProductType::CrystalsSmall, first.Callback());
    // The module holds one waiting buyer at a time. The second is refused without reaching the
    // store, and the first keeps the slot.
    module->BuyProduct(PurchaseProductType::CrystalsLarge, second.Callback());
    EXPECT_EQ(second.Heard, std::vector<bool>{false});
    EXPECT_EQ(store.Purchases, std::vector<std::string>{"small"});
    store.RaiseConfirmed({"t1", "small"});
    EXPECT_EQ(first.Heard, std::vector<bool>{true});
    // Still a single answer: the first buyer's outcome must not reach the second one as well.
    EXPECT_EQ(second.Heard, std::vector<bool>{false});

    Buyer third;
    module->BuyProduct(PurchaseProductType::CrystalsLarge, third.Callback());
    EXPECT_EQ(store.Purchases.back(), "large") << "the slot is free again";
}

TEST_F(PurchaseModuleTest, BuyingBeforeTheStoreIsReady)
{
    // Scene start while offline: the store cannot be reached.
    store.ConnectError = "no network";
    module->Initialize();
    loop.Frame();
    ASSERT_FALSE(module->IsInitializationProcessing());

    Buyer offline;
    // While offline, a purchase is refused without a new attempt: the initialise count stays at 1
    // and no message is shown.
    module->BuyProduct(PurchaseProductType::CrystalsSmall, offline.Callback());
    EXPECT_EQ(offline.Heard, std::vector<bool>{false}) << "no products and no connection";
    EXPECT_EQ(cloud.InitializeCalls, 1);
    EXPECT_TRUE(overlay.Messages.empty());

    GoOnline(); // retries, and the store still fails
    EXPECT_EQ(cloud.InitializeCalls, 2);
    ASSERT_FALSE(module->IsInitializationProcessing());

    Buyer online;
    // With a connection but no initialised store, the refusal also shows a message and starts
    // another attempt, which takes the count from 2 to 3.
    module->BuyProduct(PurchaseProductType::CrystalsSmall, online.Callback());
    EXPECT_EQ(online.Heard, std::vector<bool>{false});
    EXPECT_EQ(overlay.Messages,
              std::vector<std::string>{"Something wrong with internet connection. Retrying..."});
    EXPECT_EQ(cloud.InitializeCalls, 3);
    EXPECT_TRUE(store.Purchases.empty());
}

TEST_F(PurchaseModuleTest, ConnectivityStartsOneInitialisationAtATime)
{
    store.ConnectError = "no network";
    module->Initialize();
    loop.Frame();
    // Clearing the error lets the next attempt get through to the product fetch.
    store.ConnectError.clear();

    // Holding the cloud call keeps the second attempt in progress while the connection changes
    // under it.
    cloud.HoldInitialize = true;
    GoOnline();
    GoOffline();
    GoOnline();
    EXPECT_EQ(cloud.InitializeCalls, 2) << "changes during the initialisation do nothing";
    cloud.ReleaseInitialize();
    loop.Frame();
    store.RaiseProductsFetched({{"small", "$1"}});
    EXPECT_TRUE(module->IsInitialized());
    GoOffline();
    GoOnline();
    EXPECT_EQ(cloud.InitializeCalls, 2) << "an initialised module stays as it is";

    // Losing the store takes back the initialised state, which makes the module react to
    // connectivity again.
    store.RaiseDisconnected();
    EXPECT_FALSE(module->IsInitialized());
    cloud.HoldInitialize = false;
    // The checker signals only changes, so the connection has to go down before coming back can
    // trigger an attempt.
    GoOffline();
    GoOnline();
    EXPECT_EQ(cloud.InitializeCalls, 3) << "a lost store connects again when the internet comes back";
}

TEST_F(PurchaseModuleTest, FailuresLeaveTheModuleReadyToRetry)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Break;
        std::function<void()> AfterStart;
        const char* Log;
    };
    // Three stages at which an attempt can fail. The first two break a fake beforehand; the
    // product fetch can fail only once the attempt has started, hence `AfterStart`. A null `Log`
    // skips the log check.
    const Case cases[] = {
        {"core", [&] { cloud.InitializeError = "core down"; }, [] {},
         "An error occurred during purchase services initialization: core down"},
        {"connection", [&] { store.ConnectError = "store down"; }, [] {}, "store down"},
        {"product fetch", [] {}, [&] { store.RaiseProductsFetchFailed(); }, nullptr},
    };
    int initializations = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The fakes keep their errors, so both are cleared to leave each case with its own failure
        // only.
        cloud.InitializeError.clear();
        store.ConnectError.clear();
        c.Break();
        Engine::LogCapture log;
        module->Initialize();
        loop.Frame();
        c.AfterStart();
        ++initializations;
        EXPECT_FALSE(module->IsInitialized());
        EXPECT_FALSE(module->IsInitializationProcessing());
        if (c.Log)
        {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.Log));
        }
        // The count rises by one per case, which shows that the previous failure did not block the
        // new attempt.
        EXPECT_EQ(cloud.InitializeCalls, initializations);
    }
    cloud.InitializeError.clear();
    store.ConnectError.clear();
    GoOnline();
    EXPECT_EQ(cloud.InitializeCalls, initializations + 1);
    // The core failure never reaches the store. The connection failure, the fetch failure and the
    // final attempt each register once, which makes 3; handlers are therefore set even when
    // connecting fails.
    EXPECT_EQ(store.HandlerRegistrations, 3) << "handlers are set again by each attempt that gets that far";
}

} // namespace
