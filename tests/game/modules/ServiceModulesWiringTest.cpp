/*
 * Runs the analytics, purchase, ads and remote configuration modules in one container on top of
 * fake platform services. The fakes count the calls made to them, which shows what the start of
 * the container asked of each service. A local HTTP server answers the connection probes, so its
 * request count can be set against the checker's own.
 */
#include "ModulesTestSupport.h"

#include "engine/services/FakeAdService.h"
#include "engine/services/FakeAnalyticsService.h"
#include "engine/services/FakeCloudServices.h"
#include "engine/services/FakeRemoteConfigService.h"
#include "engine/services/FakeStoreService.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/AnalyticsModule.h"
#include "game/foundation/modules/PurchaseModule.h"
#include "game/foundation/modules/RemoteConfigModule.h"

using namespace Cindervault::Utils;
using namespace Cindervault::Utils::Modules;

namespace
{

using ServiceModulesWiringTest = ModulesTests::ModulesTest;

// Binds the modules the way the game scene does and starts them as the container does at scene start.
TEST_F(ServiceModulesWiringTest, ModulesStartWithTheSceneAndShareOneProbe)
{
    Engine::FakeCloudServices cloud;
    Engine::FakeStoreService store;
    Engine::FakeAdService ads;
    Engine::FakeAnalyticsService analytics;
    Engine::FakeRemoteConfigService remote;
    container.BindInstance<Engine::ICloudServices>(cloud);
    container.BindInstance<Engine::IStoreService>(store);
    container.BindInstance<Engine::IAdService>(ads);
    container.BindInstance<Engine::IAnalyticsService>(analytics);
    container.BindInstance<Engine::IRemoteConfigService>(remote);
    ModulesTests::RecordingOverlay overlay;
    container.BindInstance<IFloatingMessageService>(overlay);

    // The server is up before the checker is bound to its address, so the first probe already
    // finds a 200.
    server.SetStatus(200);
    server.Start();
    container.Bind<InternetConnectionChecker>(server.Url("/probe"));
    container.Bind<AnalyticsModule>().WithInterfaces();
    PurchaseModuleParameters purchases;
    purchases.ConsumableProducts = {{PurchaseProductType::CrystalsSmall, "small", "---", 25}};
    container.Bind<PurchaseModule>(purchases).WithInterfaces();
    AdsModuleParameters adsParameters;
    adsParameters.AppKey = "key";
    container.Bind<AdsModule>(adsParameters).WithInterfaces();
    container.Bind<RemoteConfigModule>(std::string("1.0.0")).WithInterfaces();

    container.InitializeAll();
    // The counters are read after a single frame, so every first service call has to be made by
    // then.
    loop.Frame();
    EXPECT_EQ(analytics.CheckCalls, 1);
    EXPECT_EQ(cloud.InitializeCalls, 2) << "the purchase and the remote configuration modules";
    EXPECT_EQ(store.ConnectCalls, 1);
    EXPECT_EQ(ads.InitializeAppKeys.size(), 1u);
    EXPECT_EQ(remote.FetchCalls, 1);
    EXPECT_TRUE(container.Resolve<RemoteConfigModule>().IsInitialized());

    auto& checker = container.Resolve<InternetConnectionChecker>();
    const int periods = 4;
    // Waiting for four finished probes gives a second loop, if there were one, several periods in
    // which to add requests of its own. The two counts would then differ.
    ASSERT_TRUE(loop.RunUntil([&] { return checker.CompletedProbes() >= periods; }));
    EXPECT_EQ(server.RequestCount(), checker.CompletedProbes()) << "one probe loop for both modules";
}

} // namespace
