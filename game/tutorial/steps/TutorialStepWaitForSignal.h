#pragma once

#include "engine/async/Awaiters.h"
#include "engine/signals/ScopedSubscription.h"
#include "engine/signals/SignalBus.h"
#include "game/tutorial/steps/TutorialStep.h"

#include <functional>

namespace Cindervault::Tutorial
{

// Waits for a signal fired after it began (one that passes the predicate, when there is one). It serves one
// wait per run: processed again after it was heard, it ends at its first test.
template <typename T> class TutorialStepWaitForSignal final : public TutorialStep
{
public:
    using Predicate = std::function<bool(const T&)>;

    explicit TutorialStepWaitForSignal(Engine::SignalBus* signalBus, Predicate predicate = {})
        : _signalBus(signalBus), _predicate(std::move(predicate))
    {
    }

    void Initialize() override { _isComplete = false; }

protected:
    Engine::Task<void> Process() override
    {
        const int mark = CompletionMark();
        if (_signalBus)
            _subscription = _signalBus->SubscribeScoped<T>(
                [this](const T& signal)
                {
                    if (!_predicate || _predicate(signal))
                        _isComplete = true;
                });
        std::function<bool()> ended = [this, mark] { return _isComplete || IsHalted(mark); };
        co_await Engine::WaitUntil(ended);
    }

    void CompleteStep() override { _subscription.Reset(); }

private:
    Engine::SignalBus* _signalBus;
    Predicate _predicate;
    Engine::ScopedSubscription _subscription;
    bool _isComplete = false;
};

} // namespace Cindervault::Tutorial
