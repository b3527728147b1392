/*
 * Tests the signal bus: delivery order, payloads, subscriptions changed during a firing, nested
 * firing, and what is logged when a signal is unheard, undeclared or handled by something that
 * throws. Most handlers leave a name in the fixture's shared list, and the order of that list is
 * the evidence. A signal has to be declared before it is subscribed to or fired, so the fixture
 * declares its signals in SetUp and leaves one type out on purpose.
 */
#include "engine/signals/SignalBus.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace Signals
{

// Common base of two signals, so that a handler can take the payload by base reference.
struct IMarker
{
};

struct TurnEnded : IMarker
{
    // Log messages use this text. NeverDeclared has no such member and is logged with its
    // namespace, as Signals::NeverDeclared.
    static constexpr const char* Name = "TurnEnded";
};

struct RoomLoaded : IMarker
{
    int RoomId = 0;
};

struct PanelHidden
{
};

struct NeverDeclared
{
};

} // namespace Signals

using namespace Signals;

class SignalBusTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Declared without OptionalSubscriber, so firing it with nobody listening gives a warning.
        _bus.DeclareSignal<TurnEnded>();
        _bus.DeclareSignal<RoomLoaded>().OptionalSubscriber();
        _bus.DeclareSignal<PanelHidden>().OptionalSubscriber();
    }

    // Ignoring the returned token leaves the subscription in place; it is needed only to
    // unsubscribe.
    SubscriptionToken Record(const std::string& name)
    {
        return _bus.Subscribe<TurnEnded>([this, name] { _calls.push_back(name); });
    }

    SignalBus _bus;
    std::vector<std::string> _calls;
};

TEST_F(SignalBusTest, CallsSubscribersInSubscriptionOrderWithThePayload)
{
    Record("hud");
    Record("vitals");
    Record("debuffs");
    std::vector<int> rooms;
    _bus.Subscribe<RoomLoaded>([&](const RoomLoaded& s) { rooms.push_back(s.RoomId); });
    // The handler that takes the base type hears the same firing. It adds -1 as its mark, so 12
    // followed by -1 shows that both ran, in subscription order.
    _bus.Subscribe<RoomLoaded>([&](const IMarker&) { rooms.push_back(-1); });

    _bus.Fire(TurnEnded{});
    _bus.Fire(TurnEnded{});
    RoomLoaded loaded;
    loaded.RoomId = 12;
    _bus.Fire(loaded);

    EXPECT_EQ(_calls, (std::vector<std::string>{"hud", "vitals", "debuffs", "hud", "vitals", "debuffs"}));
    EXPECT_EQ(rooms, (std::vector<int>{12, -1}));
}

TEST_F(SignalBusTest, ChangesDuringAFiringFollowTheSnapshot)
{
    // Captured by reference and assigned below; the handlers read them only once the signal is
    // fired, when both are set.
    SubscriptionToken second, self;
    _bus.Subscribe<TurnEnded>(
        [&]
        {
            _calls.push_back("first");
            _bus.TryUnsubscribe(second);
            Record("late");
        });
    second = Record("second");
    self = _bus.Subscribe<TurnEnded>(
        [&]
        {
            _calls.push_back("self");
            _bus.TryUnsubscribe(self);
        });
    Record("last");

    // "first" removes "second" before its turn and adds "late", which is not part of the running
    // snapshot. "self" removes itself while it runs, and "last" is still reached.
    _bus.Fire(TurnEnded{});
    EXPECT_EQ(_calls, (std::vector<std::string>{"first", "self", "last"}))
        << "the removed one is skipped, the one added waits for the next firing";

    _calls.clear();
    _bus.Fire(TurnEnded{});
    EXPECT_EQ(_calls, (std::vector<std::string>{"first", "last", "late"}))
        << "only the handler added by the first firing; this firing's addition waits in turn";
}

TEST_F(SignalBusTest, NestedFiringOfTheSameSignalCompletesInside)
{
    int depth = 0;
    _bus.Subscribe<TurnEnded>(
        [&]
        {
            _calls.push_back("outer " + std::to_string(depth));
            // Only the first call fires again. The inner firing runs "outer 1" and "after" to the
            // end before the outer one goes on to its own "after", hence two of them in a row.
            if (depth++ == 0)
                _bus.Fire(TurnEnded{});
        });
    Record("after");
    _bus.Fire(TurnEnded{});
    EXPECT_EQ(_calls, (std::vector<std::string>{"outer 0", "outer 1", "after", "after"}));
}

TEST_F(SignalBusTest, NobodyListeningWarnsOnlyForARequiredSubscriber)
{
    LogCapture log;
    _bus.Fire(PanelHidden{});
    _bus.Fire(RoomLoaded{});
    EXPECT_TRUE(log.Entries().empty());

    _bus.Fire(TurnEnded{});
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"Signal TurnEnded was fired with no subscriber"});

    auto token = Record("gone");
    ASSERT_TRUE(_bus.TryUnsubscribe(token));
    // Drops the earlier warning, so the count of 1 below belongs to the second firing alone.
    log.Clear();
    _bus.Fire(TurnEnded{});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "empty again after the last one left";
}

TEST_F(SignalBusTest, UndeclaredSignalIsReportedAndDropped)
{
    LogCapture log;
    bool called = false;
    _bus.Subscribe<NeverDeclared>([&] { called = true; });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Signals::NeverDeclared"));

    log.Clear();
    _bus.Fire(NeverDeclared{});
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Signals::NeverDeclared"));
    EXPECT_FALSE(_bus.IsDeclared<NeverDeclared>());
}

TEST_F(SignalBusTest, AThrowingHandlerIsLoggedAndTheOthersStillHearTheSignal)
{
    Record("before");
    _bus.Subscribe<TurnEnded>([] { throw std::runtime_error("subscriber failed"); });
    // An int is not a std::exception and carries no message, so the log reports an unknown
    // exception.
    _bus.Subscribe<TurnEnded>([] { throw 42; });
    Record("after");
    LogCapture log;

    EXPECT_NO_THROW(_bus.Fire(TurnEnded{}));
    EXPECT_EQ(_calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"A subscriber of signal TurnEnded failed: subscriber failed",
                                        "A subscriber of signal TurnEnded failed: unknown exception"}));
}

TEST_F(SignalBusTest, TryUnsubscribeOnlyRemovesLiveSubscriptions)
{
    auto token = Record("a");
    // A default token, an id 100 beyond the live one and a token already used are all refused, and
    // the live subscription survives the first two attempts.
    EXPECT_FALSE(_bus.TryUnsubscribe(SubscriptionToken{}));
    EXPECT_FALSE(_bus.TryUnsubscribe(SubscriptionToken{token.Id + 100}));
    EXPECT_TRUE(_bus.TryUnsubscribe(token));
    EXPECT_FALSE(_bus.TryUnsubscribe(token));
    EXPECT_EQ(_bus.SubscriberCount<TurnEnded>(), 0u);
}
