/*
 * Runs the load, retry and answer cycle shared by the ad unit kinds. Initialize stores the
 * settings and starts the first load; the outcome arrives through OnLoaded or OnLoadFailed, and a
 * failure starts RetryLoad. A returning connection can also start a load.
 */
#include "game/foundation/modules/AdBlockBase.h"

#include "engine/async/Async.h"
#include "engine/services/IAdService.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/signals/ServiceSignals.h"

namespace Cindervault::Utils::Modules
{

AdBlockBase::~AdBlockBase()
{
    // Cancels the wait in RetryLoad, which uses this object's fields when it resumes.
    _lifetime.Cancel();
}

AdBlockBase& AdBlockBase::Initialize(const std::string& adId, Engine::SignalBus& signalBus, int retryCount,
                                     float retryInterval, bool hasInternetConnection)
{
    _adId = adId;
    _retryCount = retryCount;
    _retryInterval = retryInterval;
    _hasInternetConnection = hasInternetConnection;
    _curRetryCount = 0;
    _internetSubscription = signalBus.SubscribeScoped<GameEvents::InternetConnectionChangedSignal>(
        [this](const GameEvents::InternetConnectionChangedSignal& signal)
        { OnInternetConnectionChanged(signal.HasInternetConnection); });
    LoadAd();
    return *this;
}

void AdBlockBase::RequestLoad()
{
    if (_unit)
        _unit->LoadAd();
}

void AdBlockBase::OnLoaded()
{
    _curRetryCount = 0;
    _isAdReady = true;
    _isLoadInProgress = false;
    _isRetryLoadProcessing = false;
}

void AdBlockBase::OnLoadFailed()
{
    _isLoadInProgress = false;
    // During a sequence the loop in RetryLoad makes the next attempt itself; a second loop would
    // use up the same count twice as fast.
    if (_isRetryLoadProcessing)
        return;
    _isRetryLoadProcessing = true;
    Engine::Forget(RetryLoad(_lifetime.Token()));
}

Engine::Task<void> AdBlockBase::RetryLoad(Engine::CancellationToken token)
{
    while (!_isAdReady && _curRetryCount < _retryCount && _hasInternetConnection)
    {
        ++_curRetryCount;
        LoadAd();
        // The wait follows the attempt, so a count of 5 and an interval of 5 put attempts at about
        // 0, 5, 10, 15 and 20.
        co_await Engine::Delay(_retryInterval, token);
    }
}

void AdBlockBase::OnClosed()
{
    _isAdReady = false;
    _isLoadInProgress = false;
}

void AdBlockBase::Answer(bool result)
{
    // Emptied before the call, so IsShowing is already false inside the callback and a repeated
    // Answer does nothing.
    if (auto action = std::exchange(_completeAction, {}))
        action(result);
}

void AdBlockBase::OnInternetConnectionChanged(bool hasConnection)
{
    _hasInternetConnection = hasConnection;
    if (!_isAdReady && _hasInternetConnection && !_isLoadInProgress)
        LoadAd();
}

} // namespace Cindervault::Utils::Modules
