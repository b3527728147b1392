/*
 * Builds the run conditions from the catalogue, sets up those that are still valid and watches
 * tutorial completions. When the whole range of tutorials is complete, it releases the tutorial
 * objects and drops the conditions. Dropped conditions are parked until the next Initialize
 * instead of being destroyed at once.
 */
#include "game/tutorial/conditions/TutorialRunConditionController.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/conditions/TutorialRunConditionBase.h"
#include "game/tutorial/conditions/TutorialRunConditionsCatalogue.h"

namespace Cindervault::Tutorial
{

TutorialRunConditionController::TutorialRunConditionController() = default;
TutorialRunConditionController::~TutorialRunConditionController() = default;

void TutorialRunConditionController::Inject(Engine::Container& container)
{
    _diContainer = &container;
    _tutorialManager = container.TryResolve<TutorialManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
}

void TutorialRunConditionController::Initialize()
{
    _released.clear();
    _isDisposed = false;
    if (CheckTutorialsComplete())
    {
        Dispose();
        return;
    }
    if (!_diContainer)
        return;
    for (const auto& row : TutorialRunConditionsCatalogue::ControllerRows())
        _tutorialRunCondition.push_back(row.Make(*_diContainer));
    // A condition that is not valid stays in the list but is never set up, so it does not listen.
    for (const auto& condition : _tutorialRunCondition)
        if (condition->IsValid())
            condition->Setup();
    if (_signalBus)
        _onTutorialComplete = _signalBus->SubscribeScoped<GameEvents::TutorialCompletedSignal>(
            [this] { OnTutorialComplete(); });
}

bool TutorialRunConditionController::CheckTutorialsComplete() const
{
    if (!_tutorialManager)
        return false;
    // Walks the enum by number with both ends included, so the result depends on the order of its
    // values: a type outside this range is not waited for.
    for (int type = static_cast<int>(TutorialType::PrologueStartTutorial);
         type <= static_cast<int>(TutorialType::OnboardingTutorial); ++type)
        if (!_tutorialManager->IsTutorialComplete(static_cast<TutorialType>(type)))
            return false;
    return true;
}

void TutorialRunConditionController::OnTutorialComplete()
{
    if (CheckTutorialsComplete())
        Dispose();
}

void TutorialRunConditionController::Dispose()
{
    if (_tutorialManager)
        _tutorialManager->ReleaseAllTutorialObjects();
    DropConditions();
    _onTutorialComplete.Reset();
    _isDisposed = true;
}

// Unlike Dispose, this leaves the tutorial objects and the disposed flag alone, and Initialize can
// then fill the emptied list again.
void TutorialRunConditionController::Reset()
{
    _onTutorialComplete.Reset();
    DropConditions();
}

void TutorialRunConditionController::DropConditions()
{
    for (auto& condition : _tutorialRunCondition)
    {
        // The call may come from inside this condition's Start, which still calls Dispose and sets
        // its flag after StartTutorial returns. Moving the pointer keeps the object alive for
        // that.
        condition->Dispose();
        _released.push_back(std::move(condition));
    }
    _tutorialRunCondition.clear();
}

} // namespace Cindervault::Tutorial
