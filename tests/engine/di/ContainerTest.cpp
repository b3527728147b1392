/*
 * Checks how the container constructs, injects, initialises and disposes services. The fixtures
 * append to the shared Events list from their constructors and callbacks, and the tests compare
 * that list with the expected order. Binding only registers a type; InitializeAll or Resolve makes
 * objects, and injection runs before Initialize. Services fetch what they need through Resolve
 * inside Inject, so asking for one object can make others on the way.
 */
#include "engine/di/Container.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace Fixtures
{

// Every service writes what happens to it here, so a test can read the order of events.
std::vector<std::string> Events;

// The base constructor writes the "new" entry, so it appears before any Inject or Initialize of
// the same object.
struct Traced
{
    explicit Traced(std::string name) : Name(std::move(name)) { Events.push_back("new " + Name); }
    std::string Name;
};

struct Store : Traced, IInitializable
{
    Store() : Traced("Store") {}
    void Initialize() override { Events.push_back("init Store"); }
};

struct Checker;
struct Purchases : Traced, IInitializable, IDisposable
{
    Purchases() : Traced("Purchases") {}
    // Inject belongs to no interface: the container calls it on types that have one and passes
    // itself. The entry is written last, so services made by the two Resolve calls appear in
    // Events before it.
    void Inject(Container& c)
    {
        _checker = &c.Resolve<Checker>();
        _store = &c.Resolve<Store>();
        Events.push_back("inject Purchases");
    }
    void Initialize() override
    {
        // A service may rely on its fields being filled by the time it is initialised.
        Events.push_back(std::string("init Purchases") + (_checker && _store ? "" : " unfilled"));
    }
    void Dispose() override { Events.push_back("dispose Purchases"); }
    Checker* _checker = nullptr;
    Store* _store = nullptr;
};

struct Ads : Traced, IInitializable, IDisposable
{
    Ads() : Traced("Ads") {}
    void Inject(Container& c)
    {
        _checker = &c.Resolve<Checker>();
        Events.push_back("inject Ads");
    }
    void Initialize() override { Events.push_back("init Ads"); }
    void Dispose() override { Events.push_back("dispose Ads"); }
    Checker* _checker = nullptr;
};

struct Checker : Traced
{
    Checker() : Traced("Checker") {}
};

// Has an Initialize but is bound without its interfaces: the container must leave it alone.
struct Profile : Traced, IInitializable
{
    Profile() : Traced("Profile") {}
    void Initialize() override { Events.push_back("init Profile"); }
};

struct Rooms;
// Map and Rooms point at each other. Because the links are filled in Inject and not in the
// constructors, both objects can exist before either link is set.
struct Map
{
    void Inject(Container& c) { _rooms = &c.Resolve<Rooms>(); }
    Rooms* _rooms = nullptr;
};
struct Rooms
{
    void Inject(Container& c) { _map = &c.Resolve<Map>(); }
    Map* _map = nullptr;
};

struct IClock
{
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
struct ITicker
{
    virtual ~ITicker() = default;
};
// Keeps a reference to the source, which must outlive the clock, but its own copy of the offset.
// The two bases give the container two interface keys for one object.
struct FixedClock : IClock, ITicker
{
    FixedClock(int& source, int offset) : _source(source), _offset(offset) {}
    int Now() const override { return _source + _offset; }
    int& _source;
    int _offset;
};

struct NeverBound
{
};

struct NeedsMissing
{
    void Inject(Container& c) { c.Resolve<NeverBound>(); }
};

// Counts its injections, so a second one would show. TryResolve lets it be injected even where no
// Checker is bound.
struct Tutorial
{
    void Inject(Container& c)
    {
        ++Injections;
        _checker = c.TryResolve<Checker>();
    }
    int Injections = 0;
    Checker* _checker = nullptr;
};

struct Broken : IInitializable
{
    void Initialize() override { throw std::runtime_error("no config"); }
};

// Never bound: the id comes from the caller of Instantiate, while the store comes from the
// container.
struct Card
{
    explicit Card(int id) : Id(id) {}
    void Inject(Container& c) { _store = &c.Resolve<Store>(); }
    int Id;
    Store* _store = nullptr;
};

} // namespace Fixtures

using namespace Fixtures;

class ContainerTest : public testing::Test
{
protected:
    // Events is shared by all tests in this program, so entries from an earlier test must go
    // first.
    void SetUp() override { Events.clear(); }
};

TEST_F(ContainerTest, InitializesInBindingOrderAfterAllInjection)
{
    Container c;
    c.Bind<Store>().WithInterfaces();
    c.Bind<Profile>();
    c.Bind<Purchases>().WithInterfaces();
    c.Bind<Checker>();
    c.Bind<Ads>().WithInterfaces();

    EXPECT_TRUE(Events.empty()) << "binding constructs nothing";
    c.InitializeAll();

    // Nothing depends on the three modules, yet they are made and initialised; the one checker is shared.
    const std::vector<std::string> expected = {"new Store",        "new Purchases",  "new Checker",
                                               "inject Purchases", "new Ads",        "inject Ads",
                                               "init Store",       "init Purchases", "init Ads"};
    EXPECT_EQ(Events, expected);
    EXPECT_EQ(c.InitializedServices(),
              (std::vector<std::string>{TypeName<Store>(), TypeName<Purchases>(), TypeName<Ads>()}));
    EXPECT_EQ(c.Resolve<Purchases>()._checker, c.Resolve<Ads>()._checker);

    Events.clear();
    c.InitializeAll();
    EXPECT_TRUE(Events.empty()) << "a second pass initialises nobody twice";
}

TEST_F(ContainerTest, DisposesInReverseBindingOrderOnce)
{
    {
        Container c;
        c.Bind<Purchases>().WithInterfaces();
        c.Bind<Checker>();
        c.Bind<Store>();
        c.Bind<Ads>().WithInterfaces();
        c.InitializeAll();
        Events.clear();
        // Ads was bound last and so goes first. Checker and Store are not disposable and leave no
        // entry.
        c.DisposeAll();
        EXPECT_EQ(Events, (std::vector<std::string>{"dispose Ads", "dispose Purchases"}));
        Events.clear();
    }
    EXPECT_TRUE(Events.empty()) << "the destructor must not dispose again";

    {
        Container c;
        c.Bind<Checker>();
        c.Bind<Ads>().WithInterfaces();
        c.Bind<Purchases>(); // never made, so never disposed
        // Resolve makes Ads without initialising it; the destructor must dispose it all the same.
        c.Resolve<Ads>();
        Events.clear();
    }
    EXPECT_EQ(Events, (std::vector<std::string>{"dispose Ads"}));
}

TEST_F(ContainerTest, InjectionCyclesResolve)
{
    Container c;
    c.Bind<Map>();
    c.Bind<Rooms>();
    // While Map is being injected, Rooms is made and asks for Map in turn. It has to receive the
    // instance already under way, not a second one.
    auto& map = c.Resolve<Map>();
    auto& rooms = c.Resolve<Rooms>();
    EXPECT_EQ(map._rooms, &rooms);
    EXPECT_EQ(rooms._map, &map);
}

TEST_F(ContainerTest, MissingBindingNamesTheType)
{
    Container c;
    c.Bind<NeedsMissing>();
    EXPECT_EQ(c.TryResolve<NeverBound>(), nullptr);
    // The unary plus turns each lambda into a plain function pointer, giving both the same type so
    // that they fit one braced list. The second asks for a bound type whose dependency is missing,
    // and the error must name that dependency, not the type asked for.
    for (auto resolve :
         {+[](Container& k) { k.Resolve<NeverBound>(); }, +[](Container& k) { k.Resolve<NeedsMissing>(); }})
    {
        try
        {
            resolve(c);
            FAIL() << "expected MissingBindingError";
        }
        catch (const MissingBindingError& e)
        {
            EXPECT_EQ(e.TypeName(), "Fixtures::NeverBound");
            EXPECT_NE(std::string(e.what()).find("Fixtures::NeverBound"), std::string::npos) << e.what();
        }
    }
}

TEST_F(ContainerTest, InterfacesConstructorArgumentsAndExtraKeys)
{
    int source = 40;
    Container c;
    // Arguments after the types go to the constructor. std::ref makes the clock see the later
    // change of source, so Now() is 100 + 2 = 102.
    c.Bind<IClock, FixedClock>(std::ref(source), 2).As<ITicker>();
    source = 100;

    auto& clock = c.Resolve<IClock>();
    EXPECT_EQ(clock.Now(), 102) << "the reference argument is kept, the value argument copied";
    // The two base parts of the object may lie at different addresses, so the cast crosses to
    // ITicker before the pointers are compared.
    EXPECT_EQ(dynamic_cast<ITicker*>(&clock), &c.Resolve<ITicker>()) << "both keys give the one instance";
    EXPECT_EQ(c.TryResolve<FixedClock>(), nullptr) << "bound only under the keys given";
}

TEST_F(ContainerTest, BoundAndQueuedObjectsAreInjectedOnceBeforeInitialize)
{
    // Both objects belong to the test and are declared before the container, so they are still
    // alive when it is destroyed.
    Tutorial tutorial;
    Tutorial queuedOnly;
    Container c;
    c.BindInstance(tutorial);
    // One object is both bound and queued, the other is queued twice; each must still be injected
    // once.
    c.QueueForInjection(tutorial);
    c.QueueForInjection(queuedOnly);
    c.QueueForInjection(queuedOnly);
    c.Bind<Checker>();
    c.Bind<Store>().WithInterfaces();

    EXPECT_EQ(tutorial.Injections, 0) << "injection waits for the container to be complete";
    c.InitializeAll();
    EXPECT_EQ(tutorial.Injections, 1);
    EXPECT_EQ(queuedOnly.Injections, 1);
    EXPECT_EQ(tutorial._checker, &c.Resolve<Checker>())
        << "a binding made after the instance still reaches it";
    EXPECT_EQ(&c.Resolve<Tutorial>(), &tutorial);
}

TEST_F(ContainerTest, BoundInstanceResolvedEarlyIsAlreadyInjected)
{
    auto shared = std::make_shared<Tutorial>();
    std::weak_ptr<Tutorial> watch = shared;
    {
        Container c;
        c.Bind<Checker>();
        // After the move the container holds the only lasting share, so the weak pointer expires
        // exactly when the container goes.
        c.BindInstance(std::move(shared));
        auto& t = c.Resolve<Tutorial>();
        EXPECT_EQ(t.Injections, 1);
        EXPECT_NE(t._checker, nullptr);
        c.InitializeAll();
        EXPECT_EQ(t.Injections, 1);
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired()) << "the container released its share";
}

TEST_F(ContainerTest, InstantiateInjectsANewUnboundObject)
{
    Container c;
    c.Bind<Store>();
    auto card = c.Instantiate<Card>(7);
    EXPECT_EQ(card->Id, 7);
    EXPECT_EQ(card->_store, &c.Resolve<Store>());
    EXPECT_FALSE(c.HasBinding<Card>());
}

TEST_F(ContainerTest, FailingInitializeIsLoggedAndTheOthersStillRun)
{
    LogCapture log;
    Container c;
    c.Bind<Broken>().WithInterfaces();
    c.Bind<Store>().WithInterfaces();
    c.InitializeAll();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fixtures::Broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no config"));
    // Broken is bound first, so this entry can only appear if its exception did not stop the pass.
    EXPECT_EQ(Events.back(), "init Store");
}

TEST_F(ContainerTest, BindingMistakesAreRefused)
{
    Container c;
    c.Bind<Store>();
    EXPECT_THROW(c.Bind<Store>(), BindingError);
    Store other;
    EXPECT_THROW(c.BindInstance(other), BindingError);
    EXPECT_THROW(c.BindInstance(std::shared_ptr<Checker>()), BindingError);

    // Factories that need each other would recurse for ever; the container stops at the first repeat.
    c.BindFactory<Map>(
        [](Container& k)
        {
            k.Resolve<Rooms>();
            return std::make_shared<Map>();
        });
    c.BindFactory<Rooms>(
        [](Container& k)
        {
            k.Resolve<Map>();
            return std::make_shared<Rooms>();
        });
    // Resolving Map runs its factory, which asks for Rooms, whose factory asks for Map again; that
    // repeated request is what must throw.
    EXPECT_THROW(c.Resolve<Map>(), BindingError);
}
