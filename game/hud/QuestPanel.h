/*
 * Holds one banner component with three looks and a queue of quest updates. A quest event comes in
 * through TryProcessQuestSignal as a kind, a quest and the earlier progress, the same three values
 * an Update stores. Running the queue, preparing an update and stopping an animation are private
 * steps, so other code steers the banner by showing, hiding or clearing it. The flags, queue
 * length and current look can be read from outside.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/signals/SubscriptionSet.h"
#include "engine/tween/Tween.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/hud/QuestCompleteState.h"
#include "game/hud/QuestInProgressState.h"
#include "game/hud/QuestStartedState.h"

#include <deque>

namespace Engine
{
class SignalBus;
}

namespace Cindervault::GameLogic::Player
{
class IOnboardingProgress;
class QuestBase;
} // namespace Cindervault::GameLogic::Player

namespace Cindervault::UI
{

// The overlay's quest banner: each quest start, step and completion slides in, holds and slides out, one at
// a time in arrival order. Until the onboarding is done nothing shows; the onboarding's last step shows the
// look of the last quest news once.
class QuestPanel : public Engine::Component, public Installers::ISceneInjectable
{
public:
    struct Parts
    {
        Engine::Ref<QuestStartedState> Started;
        Engine::Ref<QuestInProgressState> InProgress;
        Engine::Ref<QuestCompleteState> Complete;
    };
    struct Timing
    {
        Engine::Vec2 InPosition;
        float SlideTime = 0.4f;
        float ShowTime = 2.5f;
    };

    void SetParts(Parts parts, Timing timing);
    void Inject(Engine::Container& container) override;

    void Initialize();
    Engine::Task<void> TryProcessQuestSignal(int kind, GameLogic::Player::QuestBase* quest,
                                             int previousProgress);
    void ShowPanel();
    void HidePanel();
    // Drops only the waiting updates. The current look and the processing and shown flags stay as
    // they are, so this does not hide a banner that is already up.
    void ClearQueue() { _questUpdatesQueue.clear(); }

    bool IsShowed() const { return _isShowed; }
    bool IsQueueProcessing() const { return _isQueueProcessing; }
    size_t QueuedCount() const { return _questUpdatesQueue.size(); }
    QuestPanelState* CurrentState() const { return _currentState.Get(); }
    const Parts& GetParts() const { return _parts; }

    // Unscoped on purpose of use: the values convert to int without a cast, which is how
    // TryProcessQuestSignal and Update carry them.
    enum Kind
    {
        Started = 0,
        InProgress = 1,
        Completed = 2
    };

protected:
    void OnDestroy() override;

private:
    struct Update
    {
        int Kind;
        // A plain pointer that owns nothing, so the quest has to outlive its entry in the queue.
        GameLogic::Player::QuestBase* Quest;
        int PreviousProgress;
    };

    Engine::Task<void> RunQueue();
    void Prepare(const Update& update);
    void SetCloseInteractable(bool isInteractable);
    Engine::Task<void> TryStopAnimation();

    Parts _parts;
    Timing _timing;
    std::deque<Update> _questUpdatesQueue;
    Engine::Ref<QuestPanelState> _currentState;
    Engine::TweenHandle _panelAnimation;
    Engine::Vec2 _initialPosition;
    bool _isQueueProcessing = false;
    bool _isShowed = false;
    bool _isHiding = false;
    bool _isInitialized = false;

    const GameLogic::Player::IOnboardingProgress* _tutorialManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::SubscriptionSet _subscriptions;
};

} // namespace Cindervault::UI
