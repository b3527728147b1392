#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Container.h"
#include "engine/services/ServiceTestSupport.h"
#include "engine/signals/SignalBus.h"
#include "game/composition/installers/SignalInstaller.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/modules/IPurchaseRewardGranter.h"
#include "game/foundation/modules/InternetConnectionChecker.h"
#include "game/foundation/signals/ServiceSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ModulesTests
{

class RecordingOverlay final : public Cindervault::Utils::Modules::IFloatingMessageService
{
public:
    void ShowFloatingMessage(const std::string& message) override { Messages.push_back(message); }
    std::vector<std::string> Messages;
};

// Stands for the profile: records each grant and answers it when the test says the save is done.
class FakeRewardGranter final : public Cindervault::Utils::Modules::IPurchaseRewardGranter
{
public:
    Engine::Task<bool> GrantCrystals(int crystals) override
    {
        Grants.push_back(crystals);
        Engine::TaskCompletionSource<bool> saved;
        Saves.push_back(saved);
        co_return co_await saved;
    }
    std::vector<int> Grants;
    std::vector<Engine::TaskCompletionSource<bool>> Saves;
};

// The services' surroundings: virtual time, the game's signal bus in a container and a connectivity
// checker probing a local server that the test takes up and down.
class ModulesTest : public ::testing::Test
{
protected:
    // A probe period is ten frames.
    ModulesTest() : loop(0.5)
    {
        Cindervault::Installers::SignalInstaller::DeclareSignals(bus);
        container.BindInstance(bus);
        container.BindInstance<Cindervault::Utils::Modules::IPurchaseRewardGranter>(granter);
        server.Stop();
    }

    // Makes the checker; it starts probing at once, against a server that is down until GoOnline.
    Cindervault::Utils::InternetConnectionChecker& MakeChecker()
    {
        container.Bind<Cindervault::Utils::InternetConnectionChecker>(server.Url("/probe"));
        return container.Resolve<Cindervault::Utils::InternetConnectionChecker>();
    }

    void GoOnline()
    {
        server.SetStatus(200);
        server.Start();
        auto& checker = container.Resolve<Cindervault::Utils::InternetConnectionChecker>();
        ASSERT_TRUE(loop.RunUntil([&] { return checker.HasInternetConnection(); }));
    }

    void GoOffline()
    {
        server.Stop();
        auto& checker = container.Resolve<Cindervault::Utils::InternetConnectionChecker>();
        ASSERT_TRUE(loop.RunUntil([&] { return !checker.HasInternetConnection(); }));
    }

    ServiceTests::VirtualLoop loop;
    ServiceTests::LocalHttpServer server;
    Engine::SignalBus bus;
    FakeRewardGranter granter;
    Engine::Container container;
};

} // namespace ModulesTests
