/*
 * Drives a LocalStoreService through connecting, fetching, buying and confirming, and checks the
 * events it reports. The fixture's handlers turn each callback into a short text in one shared
 * list, and Take runs the virtual loop briefly before emptying that list, so a check sees only
 * what came since the last one. The store has to be connected first, because fetches and purchases
 * made earlier are answered with failure events.
 */
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/services/LocalStoreService.h"
#include "engine/services/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using ServiceTests::VirtualLoop;

namespace
{

// Wraps the connection in a Task that the scheduler can start. The store is taken by reference, so
// it has to outlive the coroutine.
Task<void> Connect(IStoreService& store)
{
    co_await store.ConnectAsync();
}

class StoreTest : public ::testing::Test
{
protected:
    StoreTest()
    {
        StoreEventHandlers handlers;
        handlers.StoreDisconnected = [this](const std::string&) { events.push_back("disconnected"); };
        handlers.ProductsFetched = [this](const std::vector<StoreProduct>& products)
        {
            std::string text = "fetched";
            for (const auto& p : products)
                text += " " + p.DefinitionId + "=" + p.LocalizedPriceString;
            // Products are joined as id=price, for example "fetched gems.small=$0.99", so one
            // comparison covers the selection, the order and the prices.
            events.push_back(text);
        };
        handlers.ProductsFetchFailed = [this](const std::string&) { events.push_back("fetch failed"); };
        handlers.PurchasePending = [this](const StoreOrder& order)
        {
            events.push_back("pending " + order.ProductId);
            // Kept because ConfirmPurchase takes a whole order, not a product id. Each new pending
            // event replaces it.
            lastPending = order;
        };
        handlers.PurchaseConfirmed = [this](const StoreOrder& order)
        { events.push_back("confirmed " + order.ProductId); };
        handlers.PurchaseFailed = [this](const StoreOrder& order, const std::string&)
        { events.push_back("failed " + order.ProductId); };
        store.SetEventHandlers(std::move(handlers));
    }

    // The frame may already deliver events; they stay in the list until the next Take.
    void ConnectStore()
    {
        loop.Sched.Start(Connect(store));
        loop.Frame();
    }

    // The frames let queued answers arrive, and the exchange leaves the list empty so that no
    // event is counted twice.
    std::vector<std::string> Take()
    {
        loop.Frames(2);
        return std::exchange(events, {});
    }

    // Declared before the store, so the clock and scheduler exist when the store is built and are
    // still there when it is destroyed.
    VirtualLoop loop;
    LocalStoreService store{{{"gems.small", "$0.99"}, {"gems.large", "$9.99"}}};
    std::vector<std::string> events;
    StoreOrder lastPending;
};

TEST_F(StoreTest, FetchAnswersWithTheCatalogueProductsOnly)
{
    store.FetchProducts({{"gems.small", true}});
    EXPECT_EQ(Take(), std::vector<std::string>{"fetch failed"}) << "not connected yet";

    ConnectStore();
    store.FetchProducts({{"gems.small", true}, {"gems.unknown", true}, {"gems.large", true}});
    EXPECT_EQ(Take(), std::vector<std::string>{"fetched gems.small=$0.99 gems.large=$9.99"});
}

TEST_F(StoreTest, HeadlessAnswerDecidesThePurchase)
{
    ConnectStore();
    struct Case
    {
        bool Answer;
        std::vector<std::string> Events;
    };
    // The accepted purchase comes last because it fills lastPending, which the confirmation after
    // the loop needs.
    const Case cases[] = {
        {false, {"failed gems.small"}},
        {true, {"pending gems.small"}},
    };
    for (const auto& c : cases)
    {
        store.SetHeadlessAnswer(c.Answer);
        store.PurchaseProduct("gems.small");
        EXPECT_EQ(Take(), c.Events) << c.Answer;
    }
    store.ConfirmPurchase(lastPending);
    EXPECT_EQ(Take(), std::vector<std::string>{"confirmed gems.small"});

    LogCapture log;
    store.ConfirmPurchase(lastPending);
    EXPECT_TRUE(Take().empty()) << "an order is confirmed once";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be confirmed"));
}

TEST_F(StoreTest, PresenterAsksThePlayerOnePurchaseAtATime)
{
    ConnectStore();
    // Storing the answers keeps the first purchase open until the test decides to reply.
    std::vector<std::function<void(bool)>> answers;
    std::vector<std::string> shown;
    store.SetConfirmationPresenter(
        [&](const StoreProduct& product, std::function<void(bool)> answer)
        {
            shown.push_back(product.DefinitionId + " " + product.LocalizedPriceString);
            answers.push_back(std::move(answer));
        });

    store.PurchaseProduct("gems.large");
    store.PurchaseProduct("gems.small");
    EXPECT_EQ(shown, std::vector<std::string>{"gems.large $9.99"});
    EXPECT_EQ(Take(), std::vector<std::string>{"failed gems.small"})
        << "the second purchase waits for nobody";

    answers[0](true);
    answers[0](false); // a second answer from the window changes nothing
    EXPECT_EQ(Take(), std::vector<std::string>{"pending gems.large"});

    // A product outside the catalogue fails without reaching the presenter, so shown keeps its
    // single entry.
    store.PurchaseProduct("gems.nothing");
    EXPECT_EQ(Take(), std::vector<std::string>{"failed gems.nothing"});
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(StoreTest, UnconfirmedOrdersComeBackOnTheNextConnection)
{
    ConnectStore();
    store.SetHeadlessAnswer(true);
    store.PurchaseProduct("gems.large");
    EXPECT_EQ(Take(), std::vector<std::string>{"pending gems.large"});

    store.Disconnect();
    EXPECT_EQ(Take(), std::vector<std::string>{"disconnected"});
    store.PurchaseProduct("gems.small");
    EXPECT_EQ(Take(), std::vector<std::string>{"failed gems.small"});

    ConnectStore();
    // No new purchase was made here; the order left unconfirmed before the disconnect is reported
    // again.
    EXPECT_EQ(Take(), std::vector<std::string>{"pending gems.large"});
    store.ConfirmPurchase(lastPending);
    EXPECT_EQ(Take(), std::vector<std::string>{"confirmed gems.large"});
}

} // namespace
