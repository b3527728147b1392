#include "game/ui/tutorial/TutorialLockedUI.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/signals/LevelSignals.h"
#include "game/foundation/signals/TutorialSignals.h"
#include "game/ui/tutorial/TutorialCompletion.h"

namespace Cindervault::Tutorial
{

void TutorialLockedUI::Configure(const Settings& settings)
{
    _lockPanel = settings.LockPanel;
    _targetFlowPoint = settings.TargetFlowPoint;
    _targetTutorial = settings.TargetTutorial;
    _buttons.assign(settings.Buttons.begin(), settings.Buttons.end());
    _canvasGroups.assign(settings.CanvasGroups.begin(), settings.CanvasGroups.end());
    _images.assign(settings.Images.begin(), settings.Images.end());
    _objectsToDisable.assign(settings.ObjectsToDisable.begin(), settings.ObjectsToDisable.end());
}

void TutorialLockedUI::Inject(Engine::Container& container)
{
    _signalBus = container.TryResolve<Engine::SignalBus>();
    _profile = container.TryResolve<SaveLoadLogic::IProfileSaveDataHolder>();
    if (_isInitialized || !_signalBus)
        return;
    _levelLoaded = _signalBus->SubscribeScoped<GameEvents::LevelLoadedSignal>(
        [this]
        {
            if (!_isInitialized)
                Initialize();
            _levelLoaded.Reset();
        });
    // A template made after the level loaded never hears that signal; its enabling came before its
    // dependencies, so it is answered now.
    if (IsActiveAndEnabled())
        OnEnable();
}

void TutorialLockedUI::OnEnable()
{
    // The decision needs the player's record; until it is read the level-loaded signal decides.
    if (!_signalBus || !IsProfileReady())
        return;
    if (!_isInitialized)
        Initialize();
    if (IsTargetTutorialComplete())
        ChangeLock(false);
}

bool TutorialLockedUI::IsProfileReady() const
{
    return _profile && _profile->GetProfileSaveData();
}

bool TutorialLockedUI::IsTargetTutorialComplete() const
{
    return IsTutorialCompleteIn(_profile, _targetTutorial);
}

void TutorialLockedUI::Initialize()
{
    _isInitialized = true;
    _levelLoaded.Reset();
    ChangeLock(false);

    bool lock = false;
    if (_targetTutorial != TutorialType::Undefined)
        lock = !IsTargetTutorialComplete();
    else
        lock = _targetFlowPoint != TutorialFlowPoint::None;
    if (!lock)
        return;

    ChangeLock(true);
    if (!_signalBus)
        return;
    if (_targetFlowPoint != TutorialFlowPoint::None)
        _release = _signalBus->SubscribeScoped<GameEvents::TutorialFlowPointReachedSignal>(
            [this](const GameEvents::TutorialFlowPointReachedSignal& signal)
            { OnFlowPointReached(signal.FlowPoint); });
    // Its tutorial recorded complete releases it too, flow point reached or not: the boss's short branch
    // records the long one without playing it, and the ultimate it teaches must not wait for a restart.
    _completed = _signalBus->SubscribeScoped<GameEvents::TutorialCompletedSignal>(
        [this](const GameEvents::TutorialCompletedSignal& signal)
        { OnTutorialCompleted(signal.TutorialType); });
}

void TutorialLockedUI::OnFlowPointReached(TutorialFlowPoint flowPoint)
{
    // Compared by number: two names share 4 and release each other's locks.
    if (flowPoint != _targetFlowPoint)
        return;
    ChangeLock(false);
    _release.Reset();
    _completed.Reset();
}

void TutorialLockedUI::OnTutorialCompleted(TutorialType type)
{
    if (type != _targetTutorial)
        return;
    ChangeLock(false);
    _release.Reset();
    _completed.Reset();
}

void TutorialLockedUI::ChangeLock(bool isLocked)
{
    _isLocked = isLocked;
    if (_lockPanel)
        _lockPanel->SetActive(isLocked);
    for (const auto& button : _buttons)
        if (button)
            button->SetInteractable(!isLocked);
    for (const auto& group : _canvasGroups)
        if (group)
            group->SetInteractable(!isLocked);
    for (const auto& image : _images)
        if (image)
            image->SetRaycastTarget(!isLocked);
    for (const auto& object : _objectsToDisable)
        if (object)
            object->SetActive(!isLocked);
}

} // namespace Cindervault::Tutorial
