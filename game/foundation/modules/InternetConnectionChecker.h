#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

#include <string>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::Utils
{

// Probes a web page every few seconds and announces with InternetConnectionChangedSignal when connectivity
// comes or goes. The probe runs for the checker's whole life, starting in the constructor.
class InternetConnectionChecker
{
public:
    static constexpr double RepeatInterval = 5.0;
    static constexpr int RequestTimeout = 5;

    // probeAddress: a page that answers HEAD with status 200 while the device is online (a setting); empty
    // means no probing at all.
    explicit InternetConnectionChecker(std::string probeAddress);
    ~InternetConnectionChecker();
    InternetConnectionChecker(const InternetConnectionChecker&) = delete;
    InternetConnectionChecker& operator=(const InternetConnectionChecker&) = delete;

    void Inject(Engine::Container& container);

    bool HasInternetConnection() const { return _hasInternetConnection; }
    const std::string& ProbeAddress() const { return _probeAddress; }
    // Probes finished so far, whatever their result.
    int CompletedProbes() const { return _completedProbes; }

private:
    Engine::Task<void> ProbeLoop(Engine::CancellationToken token);
    void OnProbeResult(bool connected);

    std::string _probeAddress;
    Engine::SignalBus* _signalBus = nullptr;
    bool _hasInternetConnection = false;
    // The last probe could not be sent or answered; its error has been logged once.
    bool _isProbeFailing = false;
    int _completedProbes = 0;
    Engine::CancellationSource _lifetime;
};

} // namespace Cindervault::Utils
