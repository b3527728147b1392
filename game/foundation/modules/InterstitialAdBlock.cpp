/*
 * Runs an interstitial ad unit from loading through showing to the answer its caller gets.
 * Initialize creates the unit and ties its events to the block, and ShowAd keeps the caller's
 * callback for a later event to answer: true on closing, false when the display fails. After
 * either, and after a show with no ad ready, the next ad is requested.
 */
#include "game/foundation/modules/InterstitialAdBlock.h"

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

AdBlockBase& InterstitialAdBlock::Initialize(const std::string& adId, Engine::SignalBus& signalBus,
                                             int retryCount, float retryInterval, bool hasInternetConnection)
{
    _unit = _adService.CreateAdUnit(Engine::AdFormat::Interstitial, adId);
    // The handlers hold a bare pointer to this block, so the unit must not raise events once the
    // block is gone.
    Engine::AdUnitEventHandlers handlers;
    handlers.Loaded = [this](const Engine::AdInfo& info)
    {
        Engine::Log::Info("InterstitialAdOnOnAdLoaded With AdInfo {}", Describe(info));
        OnLoaded();
    };
    handlers.LoadFailed = [this](const Engine::AdError& error)
    {
        Engine::Log::Warning("InterstitialOnAdLoadFailed With Error {}", error.Message);
        OnLoadFailed();
    };
    handlers.DisplayFailed = [this](const Engine::AdInfo&, const Engine::AdError& error)
    {
        Engine::Log::Warning("InterstitialOnAdShowFailedEvent With Error {}", error.Message);
        Answer(false);
        LoadAd();
    };
    handlers.Closed = [this](const Engine::AdInfo& info)
    {
        Engine::Log::Info("InterstitialOnAdClosedEvent With AdInfo {}", Describe(info));
        OnClosed();
        Answer(true);
        LoadAd();
    };
    // Attached before the base Initialize runs, so the events of any load started from there find
    // their handlers.
    _unit->SetEventHandlers(std::move(handlers));
    return AdBlockBase::Initialize(adId, signalBus, retryCount, retryInterval, hasInternetConnection);
}

void InterstitialAdBlock::LoadAd()
{
    // A call during a load is dropped, not queued.
    if (_isLoadInProgress)
        return;
    _isLoadInProgress = true;
    RequestLoad();
}

void InterstitialAdBlock::ShowAd(std::function<void(bool)> completeAction)
{
    // Stored before the readiness check, because Answer(false) below is given no callback of its
    // own.
    _completeAction = std::move(completeAction);
    if (_unit && _unit->IsAdReady())
    {
        _unit->ShowAd();
        return;
    }
    Engine::Log::Warning("_interstitialAd.IsAdReady - False");
    Answer(false);
    LoadAd();
}

} // namespace Cindervault::Utils::Modules
