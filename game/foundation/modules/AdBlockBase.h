#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/signals/ScopedSubscription.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine
{
class IAdService;
class IAdUnit;
class SignalBus;
} // namespace Engine

namespace Cindervault::Utils::Modules
{

// One ad unit: keeps an ad loaded, retries failed loads a few times, and shows the ad to one waiting caller.
class AdBlockBase
{
public:
    virtual ~AdBlockBase();
    AdBlockBase(const AdBlockBase&) = delete;
    AdBlockBase& operator=(const AdBlockBase&) = delete;

    virtual AdBlockBase& Initialize(const std::string& adId, Engine::SignalBus& signalBus, int retryCount,
                                    float retryInterval, bool hasInternetConnection);
    virtual void LoadAd() = 0;
    // completeAction hears whether the caller earned what the ad was shown for.
    virtual void ShowAd(std::function<void(bool)> completeAction) = 0;

    const std::string& AdId() const { return _adId; }
    int RetryCount() const { return _retryCount; }
    int CurRetryCount() const { return _curRetryCount; }
    float RetryInterval() const { return _retryInterval; }
    bool IsAdReady() const { return _isAdReady; }
    bool IsLoadInProgress() const { return _isLoadInProgress; }
    bool IsRetryLoadProcessing() const { return _isRetryLoadProcessing; }
    bool HasInternetConnection() const { return _hasInternetConnection; }
    // An ad of this unit is on screen and its caller waits for the answer.
    bool IsShowing() const { return static_cast<bool>(_completeAction); }

protected:
    explicit AdBlockBase(Engine::IAdService& adService) : _adService(adService) {}

    // The service's part of a load, once the kind has marked it in progress.
    void RequestLoad();
    void OnLoaded();
    // Starts the retry sequence unless one is already under way or spent.
    void OnLoadFailed();
    void OnClosed();
    void Answer(bool result);

    Engine::IAdService& _adService;
    // The service's ad object, made by the kind's Initialize.
    std::unique_ptr<Engine::IAdUnit> _unit;
    std::function<void(bool)> _completeAction;
    bool _isAdReady = false;
    bool _isLoadInProgress = false;

private:
    Engine::Task<void> RetryLoad(Engine::CancellationToken token);
    void OnInternetConnectionChanged(bool hasConnection);

    std::string _adId;
    int _retryCount = 5;
    int _curRetryCount = 0;
    float _retryInterval = 5;
    bool _isRetryLoadProcessing = false;
    bool _hasInternetConnection = false;
    Engine::ScopedSubscription _internetSubscription;
    Engine::CancellationSource _lifetime;
};

} // namespace Cindervault::Utils::Modules
