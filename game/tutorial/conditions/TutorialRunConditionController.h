#pragma once

#include "engine/signals/ScopedSubscription.h"
#include "game/player/migrations/ITutorialRunConditionController.h"

#include <memory>
#include <vector>

namespace Engine
{
class Container;
class SignalBus;
} // namespace Engine

namespace Cindervault::Tutorial
{

class TutorialManager;
class TutorialRunConditionBase;

// Makes the nine run conditions when the engine starts, lets each decide whether to listen, and tears
// everything down (overlays too) once every tutorial but Test is complete.
class TutorialRunConditionController final : public Utils::GameUpdate::ITutorialRunConditionController
{
public:
    TutorialRunConditionController();
    ~TutorialRunConditionController() override;

    void Inject(Engine::Container& container);

    // Appends to the list: who initialises again resets first.
    void Initialize();
    void Reset() override;
    bool CheckTutorialsComplete() const;
    void Dispose();

    const std::vector<std::unique_ptr<TutorialRunConditionBase>>& Conditions() const
    {
        return _tutorialRunCondition;
    }
    bool IsDisposed() const { return _isDisposed; }

private:
    void OnTutorialComplete();
    void DropConditions();

    std::vector<std::unique_ptr<TutorialRunConditionBase>> _tutorialRunCondition;
    // Conditions let go while one of their own handlers may still be on the stack (a start that ran a
    // tutorial to its end at once); they are freed at the next initialisation.
    std::vector<std::unique_ptr<TutorialRunConditionBase>> _released;
    Engine::Container* _diContainer = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::ScopedSubscription _onTutorialComplete;
    bool _isDisposed = false;
};

} // namespace Cindervault::Tutorial
