/*
 * Connects the events of a rewarded ad unit to the load and answer steps inherited from the base
 * class. The reward and the closing are separate events: the first only raises a flag, the second
 * turns that flag into the caller's answer. A failed display, or a request while no ad is ready,
 * answers false and asks for a new load.
 */
#include "game/foundation/modules/RewardedAdBlock.h"

#include "engine/core/Log.h"
#include "engine/services/IAdService.h"

namespace Cindervault::Utils::Modules
{
namespace
{
std::string Describe(const Engine::AdInfo& info)
{
    return info.AdUnitId + " (" + info.AdNetwork + ")";
}
} // namespace

AdBlockBase& RewardedAdBlock::Initialize(const std::string& adId, Engine::SignalBus& signalBus,
                                         int retryCount, float retryInterval, bool hasInternetConnection)
{
    _unit = _adService.CreateAdUnit(Engine::AdFormat::Rewarded, adId);
    Engine::AdUnitEventHandlers handlers;
    handlers.Loaded = [this](const Engine::AdInfo& info)
    {
        Engine::Log::Info("RewardedAdOnAdLoaded With AdInfo {}", Describe(info));
        OnLoaded();
    };
    handlers.LoadFailed = [this](const Engine::AdError& error)
    {
        Engine::Log::Warning("RewardedAdOnOnAdLoadFailed, error {0}", error.Message);
        OnLoadFailed();
    };
    handlers.DisplayFailed = [this](const Engine::AdInfo&, const Engine::AdError& error)
    {
        Engine::Log::Warning("RewardedAdOnAdDisplayFailed With Info Error{}", error.Message);
        Answer(false);
        LoadAd();
    };
    handlers.Rewarded = [this](const Engine::AdInfo& info, const Engine::AdReward& reward)
    {
        Engine::Log::Info("RewardedAdOnAdRewarded With Info{}And Reward {} {}", Describe(info), reward.Amount,
                          reward.Name);
        // Only remembered here; the caller hears of it when the ad closes.
        _isRewarded = true;
    };
    handlers.Closed = [this](const Engine::AdInfo& info)
    {
        Engine::Log::Info("RewardedAdOnAdClosed With AdInfo {}", Describe(info));
        // Copied first because the flag is cleared before the answer goes out; reading it at that
        // point would report an earned reward as false.
        const bool rewarded = _isRewarded;
        OnClosed();
        _isRewarded = false;
        Answer(rewarded);
        LoadAd();
    };
    // The handlers are attached before the base class initialises, so a load begun from there
    // already has them in place.
    _unit->SetEventHandlers(std::move(handlers));
    return AdBlockBase::Initialize(adId, signalBus, retryCount, retryInterval, hasInternetConnection);
}

void RewardedAdBlock::LoadAd()
{
    // A repeated request during a load is dropped and leaves the reward flag untouched.
    if (_isLoadInProgress)
        return;
    _isLoadInProgress = true;
    // A reward belongs to one ad, so the next one starts without it.
    _isRewarded = false;
    RequestLoad();
}

void RewardedAdBlock::ShowAd(std::function<void(bool)> completeAction)
{
    // Stored before the ready test because both outcomes answer the caller: at once when no ad is
    // ready, otherwise from the Closed or DisplayFailed handler.
    _completeAction = std::move(completeAction);
    if (_unit && _unit->IsAdReady())
    {
        _unit->ShowAd();
        return;
    }
    Engine::Log::Warning("_rewardedAd.IsAdReady - False");
    Answer(false);
    LoadAd();
}

} // namespace Cindervault::Utils::Modules
