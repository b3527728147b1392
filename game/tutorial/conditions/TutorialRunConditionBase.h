#pragma once

#include "engine/signals/SignalBus.h"
#include "engine/signals/SubscriptionSet.h"
#include "game/player/save/TutorialType.h"

#include <string>
#include <string_view>

namespace Engine
{
class Container;
class Prefs;
} // namespace Engine

namespace Cindervault::Tutorial
{

class TutorialManager;

// A listener that starts one tutorial at its moment. It reads the player's place in the dungeon afresh at
// every test; a missing key reads as level 0, room 0 and no boss branch.
class TutorialRunConditionBase
{
public:
    virtual ~TutorialRunConditionBase() = default;

    virtual void Inject(Engine::Container& container);
    // Whether the condition should listen at all.
    virtual bool IsValid() = 0;
    virtual void Setup() {}
    // Stops listening; harmless on a condition never set up.
    virtual void Dispose() { _subscriptions.Clear(); }

    virtual std::string_view ClassName() const = 0;
    bool IsListening() const { return !_subscriptions.Empty(); }

protected:
    int Level() const;
    int Room() const;
    std::string BossRootKey() const;
    bool IsComplete(TutorialType type) const;
    // Starts the tutorial, stops listening, and ignores every later signal.
    void Start(TutorialType type);

    template <typename T, typename F> void Listen(F&& handler)
    {
        if (_signalBus)
            _subscriptions.Add(_signalBus->SubscribeScoped<T>(std::forward<F>(handler)));
    }

    TutorialManager* _tutorialManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Prefs* _prefs = nullptr;
    bool _isTutorialStarted = false;

private:
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::Tutorial
