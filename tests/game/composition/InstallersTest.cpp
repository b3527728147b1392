/*
 * These tests run the game's installers against a real container and check what they leave behind.
 * Some follow injection: through the static instantiate command that pools use for new objects,
 * and through a walk over a whole scene. Others resolve the installed services and check their
 * identity, their order and the error for a missing binding. The instantiate command is state
 * shared between tests, so the fixture clears it after each one.
 */
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/signals/SignalBus.h"
#include "game/composition/installers/CheatsInstaller.h"
#include "game/composition/installers/GameInstaller.h"
#include "game/composition/installers/LibrariesInstaller.h"
#include "game/composition/installers/SignalInstaller.h"
#include "game/composition/installers/StorageInstaller.h"
#include "game/composition/installers/TutorialInstaller.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/pools/GameObjectsPool.h"
#include "game/foundation/pools/ObjectsPoolHelper.h"
#include "game/foundation/pools/UIObjectsPool.h"
#include "game/foundation/signals/LevelSignals.h"

#include <gtest/gtest.h>

using namespace Cindervault::Installers;
using namespace Cindervault::Utils;

namespace
{

// None of the installers binds this type. Tests that need it bind it themselves, and the
// missing-binding test relies on its absence.
struct Counter
{
    int Value = 0;
};

class CountingRow : public Engine::Component, public ISceneInjectable
{
public:
    // Keeps the address and not the value, so a test can tell whether the row received the
    // container's own instance. The pointer stays null until injection.
    void Inject(Engine::Container& container) override { _counter = &container.Resolve<Counter>(); }
    Counter* Dependency() const { return _counter; }

private:
    Counter* _counter = nullptr;
};

void InstallAll(Engine::Container& container)
{
    SignalInstaller::InstallBindings(container);
    StorageInstaller::InstallBindings(container);
    LibrariesInstaller::InstallBindings(container);
    TutorialInstaller::InstallBindings(container);
    CheatsInstaller::InstallBindings(container);
    GameInstaller::InstallBindings(container);
}

class InstallersTest : public ::testing::Test
{
protected:
    // The command is static and would otherwise outlive the test. TearDown runs before the
    // fixture's members are destroyed, so it is cleared while the container still exists.
    void TearDown() override { ObjectsPoolHelper::SetInstantiateCommand({}); }

    Engine::Container _container;
    Engine::Scene _scene;
};

// Pooled rows are created after the installers ran, so only the shared command can fill their dependencies.
TEST_F(InstallersTest, PooledObjectsAreInjectedThroughTheSharedCommand)
{
    _container.Bind<Counter>();
    InstallAll(_container);

    auto& parent = _scene.CreateObject("list");
    UIObjectsPool<CountingRow> pool;
    pool.InitPool(
        [](Engine::GameObject& p) -> Engine::GameObject&
        {
            auto& row = p.CreateChild("row");
            row.AddComponent<CountingRow>();
            auto& inner = row.CreateChild("inner");
            // Made inactive on purpose, so that an injection visiting active children only would
            // leave this row's pointer null.
            inner.SetActive(false);
            inner.AddComponent<CountingRow>();
            return row;
        },
        &parent);

    CountingRow* row = pool.GetNext();
    ASSERT_NE(row, nullptr);
    // Equal addresses show that the row got the same Counter that the container hands out to
    // others.
    EXPECT_EQ(row->Dependency(), &_container.Resolve<Counter>());
    auto* inner = row->Object().Find("inner")->GetComponent<CountingRow>();
    EXPECT_EQ(inner->Dependency(), &_container.Resolve<Counter>()) << "inactive children are injected too";
}

TEST_F(InstallersTest, TheSharedCommandGoesWithItsScene)
{
    auto& parent = _scene.CreateObject("list");
    {
        // The inner block ends the container's life before the pool is used. The check inside
        // proves that the command was set, so its absence later comes from the container's
        // destruction.
        Engine::Container sceneContainer;
        GameInstaller::InstallBindings(sceneContainer);
        EXPECT_TRUE(static_cast<bool>(ObjectsPoolHelper::InstantiateCommand()));
    }
    GameObjectsPool pool;
    pool.InitPool([](Engine::GameObject& p) -> Engine::GameObject& { return p.CreateChild("row"); }, &parent);
    // The capture must exist before GetNext, or the error would be logged before anything records
    // it. The pool's factory is sound, so the null comes from the missing command alone.
    Engine::LogCapture log;
    EXPECT_EQ(pool.GetNext(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no instantiate command"));
}

TEST_F(InstallersTest, SceneInjectionReachesEveryInjectableComponent)
{
    _container.Bind<Counter>();
    auto& root = _scene.CreateObject("root");
    // The three rows sit where a simple walk could miss them: on a root, below an inactive object,
    // and on a second root.
    auto& hidden = root.CreateChild("hidden");
    hidden.SetActive(false);
    auto& a = root.AddComponent<CountingRow>();
    auto& b = hidden.CreateChild("deep").AddComponent<CountingRow>();
    auto& c = _scene.CreateObject("second root").AddComponent<CountingRow>();

    // Comes after all rows were added, since a row added later would not be visited by this call.
    SceneInjector::InjectScene(_container, _scene);
    for (CountingRow* row : {&a, &b, &c})
        EXPECT_NE(row->Dependency(), nullptr) << row->Object().Name();
}

TEST_F(InstallersTest, StoragesAreBoundOnceAndNotLoadedByTheInstaller)
{
    InstallAll(_container);
    // Initialisation runs before the loaded check below, which shows that neither installing nor
    // initialising loads the general storage.
    _container.InitializeAll();

    using namespace Cindervault::Storages;
    auto& loader = _container.Resolve<StorageLoader>();
    // The order matters: each entry is compared by address with the loader's storage at the same
    // index, so a storage moved, added or left out in the installer needs the same change here.
    const ConfigStorage* expected[] = {
        &_container.Resolve<GeneralConfigStorage>(),
        &_container.Resolve<LoadingQuotesConfigStorage>(),
        &_container.Resolve<LevelRoomsConfigStorage>(),
        &_container.Resolve<CardsConfigStorage>(),
        &_container.Resolve<LocalizationConfigStorage>(),
        &_container.Resolve<PlayerProfileConfigStorage>(),
        &_container.Resolve<PlayerStatsConfigStorage>(),
        &_container.Resolve<PlayerPerksConfigStorage>(),
        &_container.Resolve<ComboConfigStorage>(),
        &_container.Resolve<PlayerUltimatesConfigStorage>(),
        &_container.Resolve<DropConfigStorage>(),
        &_container.Resolve<DialogueConfigStorage>(),
        &_container.Resolve<DialogueLocalizationConfigStorage>(),
        &_container.Resolve<NpcShopConfigStorage>(),
        &_container.Resolve<QuestsConfigStorage>(),
    };
    // This has to stop the test on a mismatch, because the loop indexes the loader's list up to
    // the expected size and could read past its end.
    ASSERT_EQ(loader.Storages().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(loader.Storages()[i], expected[i]) << "storage " << i;
    EXPECT_FALSE(_container.Resolve<GeneralConfigStorage>().IsLoaded());
}

TEST_F(InstallersTest, TheBusIsSharedAndDeclaredAfterInstallation)
{
    InstallAll(_container);
    auto& bus = _container.Resolve<Engine::SignalBus>();
    // Two lookups must give one bus, or a sender and a listener could hold different ones and
    // signals would be lost.
    EXPECT_EQ(&bus, &_container.Resolve<Engine::SignalBus>());
    EXPECT_TRUE(bus.IsDeclared<Cindervault::GameEvents::RoomLoadedSignal>());
    EXPECT_TRUE(bus.IsDeclared<Cindervault::GameEvents::TutorialFlowPointReachedSignal>());
}

TEST_F(InstallersTest, ResolvingAnUnboundServiceNamesIt)
{
    InstallAll(_container);
    try
    {
        _container.Resolve<Counter>();
        // Reached only if Resolve returns. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "resolved a service nobody bound";
    }
    catch (const Engine::MissingBindingError& error)
    {
        // Searches for the name within the message, so the wording around it may change freely.
        EXPECT_NE(std::string(error.what()).find("Counter"), std::string::npos) << error.what();
    }
}

} // namespace
