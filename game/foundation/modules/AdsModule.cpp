/*
 * Brings up the ad service, builds the ad units once it answers and routes each show request to
 * the first free unit with an ad ready. Inject must run before Initialize, which uses the resolved
 * service. Success leads to CreateAdBlocks, while failure leaves a connectivity subscription that
 * calls Initialize again. Until the units exist, ShowAd answers false.
 */
#include "game/foundation/modules/AdsModule.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/services/IAdService.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/modules/AdBlockBase.h"
#include "game/foundation/modules/InternetConnectionChecker.h"
#include "game/foundation/modules/InterstitialAdBlock.h"
#include "game/foundation/modules/RewardedAdBlock.h"
#include "game/foundation/signals/ServiceSignals.h"

namespace Cindervault::Utils::Modules
{

AdsModule::AdsModule(AdsModuleParameters parameters) : _parameters(std::move(parameters)) {}

AdsModule::~AdsModule()
{
    *_alive = false;
}

void AdsModule::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _internetConnectionChecker = &container.Resolve<InternetConnectionChecker>();
    _adService = &container.Resolve<Engine::IAdService>();
}

void AdsModule::Initialize()
{
    // A second start while the service has not answered the first would initialise it twice.
    if (_isInitialized || _isInitializing)
        return;
    _isInitializing = true;
    _adService->ValidateIntegration();
    // The callbacks hold the flag weakly, so they do not keep it alive: after destruction the lock
    // fails, and during it the flag reads false.
    std::weak_ptr<bool> weak = _alive;
    _adService->Initialize(
        _parameters.AppKey,
        [this, weak]
        {
            if (auto alive = weak.lock(); alive && *alive)
                OnInitialized();
        },
        [this, weak](const Engine::AdError& error)
        {
            if (auto alive = weak.lock(); alive && *alive)
                OnInitializationFailed(error);
        });
}

void AdsModule::OnInitialized()
{
    _isInitializing = false;
    // The retry subscription is no longer needed once the service is up.
    _internetSubscription.Reset();
    CreateAdBlocks();
    // Set after the units are built, so ShowAd does not search a pool that is still being filled.
    _isInitialized = true;
}

void AdsModule::OnInitializationFailed(const Engine::AdError& error)
{
    _isInitializing = false;
    Engine::Log::Error("Ads service initialization failed: {} {}", error.Code, error.Message);
    _isInitialized = false;
    // A failed retry keeps the subscription it came from, so repeated failures do not stack up
    // handlers.
    if (_internetSubscription.IsActive())
        return;
    _internetSubscription =
        _signalBus->SubscribeScoped<GameEvents::InternetConnectionChangedSignal>([this] { Initialize(); });
}

void AdsModule::CreateAdBlocks()
{
    const bool hasInternet = _internetConnectionChecker->HasInternetConnection();
    auto interstitial = std::make_unique<InterstitialAdBlock>(*_adService);
    interstitial->Initialize(_parameters.InterstitialAdId, *_signalBus, _parameters.AdRetryCount,
                             _parameters.AdRetryInterval, hasInternet);
    auto rewarded = std::make_unique<RewardedAdBlock>(*_adService);
    rewarded->Initialize(_parameters.RewardedAdId, *_signalBus, _parameters.AdRetryCount,
                         _parameters.AdRetryInterval, hasInternet);
    // The order here is the order of preference in ShowAd. The pool holds plain pointers; moving
    // the owners into _adBlocks below leaves the units at the same addresses.
    _adsPool[AdPoolType::RewardedAd] = {rewarded.get(), interstitial.get()};
    _adBlocks.push_back(std::move(interstitial));
    _adBlocks.push_back(std::move(rewarded));
}

void AdsModule::ShowAd(AdPoolType adPoolType, std::function<void(bool)> completeAction)
{
    // An empty callback is replaced so that it can be called below, and because a unit counts as
    // showing only while it holds a callable one.
    if (!completeAction)
        completeAction = [](bool) {};
    if (_isInitialized)
    {
        auto pool = _adsPool.find(adPoolType);
        if (pool != _adsPool.end())
            for (AdBlockBase* block : pool->second)
                // A unit whose ad is on screen already answers another caller.
                if (block->IsAdReady() && !block->IsShowing())
                {
                    // The callback is moved away here, so the return must follow; going on would
                    // reach the final call with an emptied function.
                    block->ShowAd(std::move(completeAction));
                    return;
                }
    }
    completeAction(false);
}

std::vector<const AdBlockBase*> AdsModule::Pool(AdPoolType adPoolType) const
{
    auto pool = _adsPool.find(adPoolType);
    if (pool == _adsPool.end())
        return {};
    return {pool->second.begin(), pool->second.end()};
}

} // namespace Cindervault::Utils::Modules
