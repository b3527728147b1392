#pragma once

#include "support/WindowRig.h"

#include "engine/services/FakeAdService.h"
#include "game/foundation/modules/AdsModule.h"
#include "game/foundation/modules/InternetConnectionChecker.h"

#include <memory>
#include <string>

namespace WindowTesting
{

// The ads module over the rig's scripted ad service, started and bound, with its rewarded unit at hand: a
// test makes the unit ready, taps, and raises the reward and the close as the player watching would.
struct RewardedAds
{
    explicit RewardedAds(WindowRig& rig)
    {
        rig.Ioc().Bind<Cindervault::Utils::InternetConnectionChecker>(std::string());
        Module = rig.Ioc().Instantiate<Cindervault::Utils::Modules::AdsModule>(
            Cindervault::Utils::Modules::AdsModuleParameters{});
        Module->Initialize();
        rig.Ads.CompleteInitialization(true);
        Rewarded = rig.Ads.Unit(Engine::AdFormat::Rewarded);
        rig.Ioc().BindInstance(*Module);
    }

    // The player watches the advertisement to its end.
    void Watch()
    {
        Rewarded->RaiseRewarded();
        Rewarded->RaiseClosed();
    }

    std::unique_ptr<Cindervault::Utils::Modules::AdsModule> Module;
    Engine::FakeAdUnit* Rewarded = nullptr;
};

} // namespace WindowTesting
