/*
 * Tests the owner object that ends a signal subscription when it goes away. Handlers append their
 * names to one list, and FireAndTake fires a Tick and hands the list over, so each check shows who
 * was still subscribed at that moment. The cases cover destruction, reset, assignment, moving, a
 * bus that dies first, and releases made while a signal is being delivered.
 */
#include "engine/signals/ScopedSubscription.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SubscriptionSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace
{

struct Tick
{
};

class ScopedSubscriptionTest : public testing::Test
{
protected:
    void SetUp() override { _bus->DeclareSignal<Tick>().OptionalSubscriber(); }

    // The caller must keep the returned object, because discarding it ends the subscription at
    // once.
    ScopedSubscription Record(const std::string& name)
    {
        return _bus->SubscribeScoped<Tick>([this, name] { _calls.push_back(name); });
    }

    std::vector<std::string> FireAndTake()
    {
        _bus->Fire(Tick{});
        return std::exchange(_calls, {});
    }

    // Held by pointer so that a test can destroy the bus while subscriptions to it still exist.
    std::unique_ptr<SignalBus> _bus = std::make_unique<SignalBus>();
    std::vector<std::string> _calls;
};

} // namespace

TEST_F(ScopedSubscriptionTest, UnsubscribesWhenDestroyedResetOrAssignedOver)
{
    auto kept = Record("kept");
    {
        auto scoped = Record("scoped");
        EXPECT_EQ(FireAndTake(), (std::vector<std::string>{"kept", "scoped"}));
    }
    EXPECT_EQ(FireAndTake(), std::vector<std::string>{"kept"});

    // Assigning over an active object ends its old subscription, so the count below is 1, not 2.
    kept = Record("replacement");
    EXPECT_EQ(FireAndTake(), std::vector<std::string>{"replacement"});
    EXPECT_EQ(_bus->SubscriberCount<Tick>(), 1u);

    kept.Reset();
    EXPECT_FALSE(kept.IsActive());
    EXPECT_TRUE(FireAndTake().empty());
}

TEST_F(ScopedSubscriptionTest, MovingHandsTheSubscriptionOverWithoutEndingIt)
{
    auto first = Record("moved");
    ScopedSubscription second(std::move(first));
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    // Overwriting the moved-from object must not end the subscription that second now owns.
    first = ScopedSubscription();
    EXPECT_EQ(FireAndTake(), std::vector<std::string>{"moved"});

    ScopedSubscription third;
    third = std::move(second);
    second = ScopedSubscription();
    EXPECT_EQ(FireAndTake(), std::vector<std::string>{"moved"});
    EXPECT_EQ(_bus->SubscriberCount<Tick>(), 1u);
}

TEST_F(ScopedSubscriptionTest, OutlivingItsBusIsHarmless)
{
    auto single = Record("single");
    SubscriptionSet set;
    set.Add(Record("in a set"));
    // Owned by its own handler only, so it is released while the bus is being destroyed.
    auto held = std::make_shared<ScopedSubscription>();
    *held = _bus->SubscribeScoped<Tick>([held] {});
    held.reset();

    _bus.reset();
    EXPECT_FALSE(single.IsActive());
    single.Reset();
    set.Clear();
}

TEST_F(ScopedSubscriptionTest, ReleasingDuringAFiringSkipsTheReleasedHandlers)
{
    SubscriptionSet set;
    ScopedSubscription self;
    set.Add(_bus->SubscribeScoped<Tick>(
        [&]
        {
            _calls.push_back("clears the set");
            // Ends the subscription of the handler now running as well as that of the next one,
            // which is therefore skipped in this same firing.
            set.Clear();
        }));
    set.Add(Record("cleared before its turn"));
    self = _bus->SubscribeScoped<Tick>(
        [&]
        {
            _calls.push_back("releases itself");
            self.Reset();
        });
    auto last = Record("last");

    EXPECT_EQ(FireAndTake(), (std::vector<std::string>{"clears the set", "releases itself", "last"}));
    EXPECT_TRUE(set.Empty());
    EXPECT_EQ(FireAndTake(), std::vector<std::string>{"last"});
}
