#include "game/foundation/modules/InternetConnectionChecker.h"

#include "engine/async/Async.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/net/HttpHead.h"
#include "engine/services/HttpGet.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/signals/ServiceSignals.h"

#include <exception>

namespace Cindervault::Utils
{

InternetConnectionChecker::InternetConnectionChecker(std::string probeAddress)
    : _probeAddress(std::move(probeAddress))
{
    // Builds without a probe address (tests, offline set-ups) stay offline instead of warning every few
    // seconds.
    if (_probeAddress.empty())
    {
        Engine::Log::Info("No connectivity probe address is set; the game stays offline");
        return;
    }
    Engine::EnsureHttpReady();
    Engine::Forget(ProbeLoop(_lifetime.Token()));
}

InternetConnectionChecker::~InternetConnectionChecker()
{
    _lifetime.Cancel();
}

void InternetConnectionChecker::Inject(Engine::Container& container)
{
    _signalBus = &container.Resolve<Engine::SignalBus>();
}

Engine::Task<void> InternetConnectionChecker::ProbeLoop(Engine::CancellationToken token)
{
    const std::string address = _probeAddress;
    for (;;)
    {
        Engine::HttpHeadResult result;
        try
        {
            auto request = [address] { return Engine::HttpHead(address, RequestTimeout); };
            auto probe = Engine::RunOnWorker(std::move(request));
            result = co_await probe;
        }
        catch (const std::exception& error)
        {
            result.Error = error.what();
        }
        // The checker may be gone by the time the worker answers; the token outlives it in this frame.
        if (token.IsCancellationRequested())
            co_return;
        // Offline, every probe fails the same way: the first failure of a run is logged, and the return of
        // the connection ends the run (step 5 logs it), so an offline game does not warn every few seconds.
        if (!result.Ok && !_isProbeFailing)
            Engine::Log::Warning("Error while trying send internet request {}", result.Error);
        _isProbeFailing = !result.Ok;

        OnProbeResult(result.Outcome == Engine::HttpOutcome::Success && result.StatusCode == 200);
        ++_completedProbes;
        co_await Engine::Delay(RepeatInterval, token);
    }
}

void InternetConnectionChecker::OnProbeResult(bool connected)
{
    if (connected == _hasInternetConnection)
        return;
    _hasInternetConnection = connected;
    if (_signalBus)
        _signalBus->Fire(GameEvents::InternetConnectionChangedSignal(connected));
    Engine::Log::Info("Internet connection changed: {0}", connected ? "True" : "False");
}

} // namespace Cindervault::Utils
