/*
 * Shows quest updates one at a time in a banner that slides in, stays a while and slides out. Each
 * quest signal adds an entry to a queue, and a single RunQueue loop takes them in order: Prepare
 * picks and fills the state, ShowPanel starts the animation, and the loop waits until _isShowed is
 * false again. HidePanel, reached by the timer or the close button, clears that flag at its end
 * and so lets the next update through.
 */
#include "game/hud/QuestPanel.h"

#include "engine/async/Async.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/IOnboardingProgress.h"
#include "game/foundation/signals/QuestSignals.h"
#include "game/player/quests/QuestBase.h"

#include <functional>
#include <utility>

namespace Cindervault::UI
{

// Must run before Inject, whose Initialize hooks up the close buttons of the states set here. The
// panel must also be standing at its hidden place, as HidePanel slides back to the position
// recorded now.
void QuestPanel::SetParts(Parts parts, Timing timing)
{
    _parts = std::move(parts);
    _timing = timing;
    _initialPosition = Object().Transform().AnchoredPosition();
}

void QuestPanel::Inject(Engine::Container& container)
{
    _tutorialManager = &container.Resolve<GameLogic::Player::IOnboardingProgress>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    // The overlay only builds and injects its residents; the banner starts listening as soon as it exists.
    Initialize();
}

void QuestPanel::Initialize()
{
    // Guards against subscribing twice, which would queue each update twice.
    if (_isInitialized || !_signalBus)
        return;
    _isInitialized = true;
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::QuestStartedSignal>(
        [this](const GameEvents::QuestStartedSignal& signal)
        { Engine::Forget(TryProcessQuestSignal(Started, signal.Quest, 0)); }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::QuestInProgressSignal>(
        [this](const GameEvents::QuestInProgressSignal& signal)
        { Engine::Forget(TryProcessQuestSignal(InProgress, signal.Quest, signal.PreviousProgress)); }));
    _subscriptions.Add(_signalBus->SubscribeScoped<GameEvents::QuestCompletedSignal>(
        [this](const GameEvents::QuestCompletedSignal& signal)
        { Engine::Forget(TryProcessQuestSignal(Completed, signal.Quest, 0)); }));
    for (QuestPanelState* state : {static_cast<QuestPanelState*>(_parts.Started.Get()),
                                   static_cast<QuestPanelState*>(_parts.InProgress.Get()),
                                   static_cast<QuestPanelState*>(_parts.Complete.Get())})
        if (state)
        {
            // The listener may outlive the panel, so it holds a Ref that it can test instead of a
            // bare this.
            Engine::Ref<QuestPanel> self(this);
            state->CloseClicked.AddListener(
                [self, state]
                {
                    if (!self)
                        return;
                    if (auto* close = state->CloseButton())
                        close->SetInteractable(false);
                    Engine::Forget(self->TryStopAnimation());
                });
        }
    // The banner stays off until ShowPanel turns it on; its signals arrive through the bus all the
    // same.
    Object().SetActive(false);
}

void QuestPanel::OnDestroy()
{
    _subscriptions.Clear();
    _questUpdatesQueue.clear();
    std::exchange(_panelAnimation, {}).Kill();
}

Engine::Task<void> QuestPanel::TryProcessQuestSignal(int kind, GameLogic::Player::QuestBase* quest,
                                                     int previousProgress)
{
    if (!quest)
        co_return;
    // The quest is read only when its turn comes, so it must stay alive while it waits in the
    // queue.
    _questUpdatesQueue.push_back({kind, quest, previousProgress});
    // A running loop will reach the new entry by itself; a second loop would replace the banner
    // now on screen.
    if (_isQueueProcessing)
        co_return;
    co_await RunQueue();
}

Engine::Task<void> QuestPanel::RunQueue()
{
    _isQueueProcessing = true;
    Engine::Ref<QuestPanel> self(this);
    while (self && !_questUpdatesQueue.empty())
    {
        // Copied out, since the pop destroys the queue's own entry.
        const Update update = _questUpdatesQueue.front();
        _questUpdatesQueue.pop_front();
        Prepare(update);
        // If ShowPanel declines, _isShowed stays false, so the wait below has nothing to wait for
        // and the loop moves on to the next update.
        ShowPanel();
        // Named, not a temporary of the await: g++ 12 destroys such a temporary twice, and with it this Ref.
        std::function<bool()> isDone = [self] { return !self || !self->_isShowed; };
        co_await Engine::WaitUntil(isDone);
    }
    // The panel may have been destroyed during the wait, so its members are touched only if it
    // still exists.
    if (self)
        _isQueueProcessing = false;
}

void QuestPanel::Prepare(const Update& update)
{
    // The states share one banner, so all three are turned off before the chosen one is filled and
    // turned on.
    for (QuestPanelState* state : {static_cast<QuestPanelState*>(_parts.Started.Get()),
                                   static_cast<QuestPanelState*>(_parts.InProgress.Get()),
                                   static_cast<QuestPanelState*>(_parts.Complete.Get())})
        if (state)
            state->Object().SetActive(false);
    QuestPanelState* state = nullptr;
    switch (update.Kind)
    {
    case Started:
        if ((state = _parts.Started.Get()))
            state->Initialize(*update.Quest);
        break;
    case InProgress:
        if (auto* progress = _parts.InProgress.Get())
        {
            progress->Initialize(*update.Quest, update.PreviousProgress);
            state = progress;
        }
        break;
    default:
        if ((state = _parts.Complete.Get()))
            state->Initialize(*update.Quest);
        break;
    }
    // Stays null when the part for this kind was not supplied; ShowPanel then declines the update.
    _currentState = state;
    if (state)
        state->Object().SetActive(true);
}

void QuestPanel::SetCloseInteractable(bool isInteractable)
{
    if (auto* state = _currentState.Get())
        if (auto* close = state->CloseButton())
            close->SetInteractable(isInteractable);
}

void QuestPanel::ShowPanel()
{
    // The entry has already left the queue, so an update that arrives before the onboarding
    // tutorial is complete is dropped, not postponed.
    if (!_tutorialManager || !_tutorialManager->IsOnboardingTutorialComplete() || !_currentState)
        return;
    _isShowed = true;
    _isHiding = false;
    SetCloseInteractable(false);
    Object().SetActive(true);
    // Stops an earlier sequence so that two slides don't pull the panel in different directions.
    std::exchange(_panelAnimation, {}).Kill();
    Engine::Ref<QuestPanel> self(this);
    // With a SlideTime of 0.5 and a ShowTime of 3, OnShow runs at 0.5 seconds, hiding starts at
    // 3.5 and the banner is gone at 4. The state's own animation therefore begins only once the
    // banner is in place.
    _panelAnimation =
        Engine::TweenManager::Current()
            .CreateSequence()
            .Append(Engine::UiTweens::DoAnchorPos(Object().Transform(), _timing.InPosition, _timing.SlideTime)
                        .SetEase(Engine::Ease::OutSine))
            .AppendCallback(
                [self]
                {
                    if (self && self->_currentState)
                        self->_currentState->OnShow();
                })
            .AppendInterval(_timing.ShowTime)
            .AppendCallback(
                [self]
                {
                    if (!self)
                        return;
                    // The handle is emptied first, because HidePanel kills whatever it holds, and
                    // that would be the very sequence running this callback.
                    self->_panelAnimation = {};
                    self->HidePanel();
                })
            .SetLink(Object().LifetimeToken());
}

void QuestPanel::HidePanel()
{
    SetCloseInteractable(false);
    _isHiding = true;
    // After a click on close, the show sequence may still be waiting out its time; killing it
    // keeps it from calling HidePanel again.
    std::exchange(_panelAnimation, {}).Kill();
    Engine::Ref<QuestPanel> self(this);
    _panelAnimation =
        Engine::TweenManager::Current()
            .CreateSequence()
            .Append(Engine::UiTweens::DoAnchorPos(Object().Transform(), _initialPosition, _timing.SlideTime)
                        .SetEase(Engine::Ease::InSine))
            .AppendCallback(
                [self]
                {
                    if (!self)
                        return;
                    // OnHide runs while the banner is still active, so the state can settle its
                    // final values first.
                    if (self->_currentState)
                        self->_currentState->OnHide();
                    self->Object().SetActive(false);
                    self->_isHiding = false;
                    // Cleared last, as this flag releases both RunQueue and TryStopAnimation.
                    self->_isShowed = false;
                })
            .SetLink(Object().LifetimeToken());
}

Engine::Task<void> QuestPanel::TryStopAnimation()
{
    if (!_currentState || !_isShowed)
        co_return;
    // A slide out already under way is left to finish; starting it again would only lengthen it.
    if (!_isHiding)
        HidePanel();
    Engine::Ref<QuestPanel> self(this);
    // Named, not a temporary of the await (see RunQueue).
    std::function<bool()> isHidden = [self] { return !self || !self->_isShowed; };
    // The caller resumes once the banner is fully hidden or the panel is destroyed.
    co_await Engine::WaitUntil(isHidden);
}

} // namespace Cindervault::UI
