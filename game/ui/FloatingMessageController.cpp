/*
 * Plays toasts one after another from a single tween sequence whose handle doubles as the busy
 * flag. A message that arrives while the handle is active is queued, otherwise Show builds and
 * starts the sequence. Its completion callback clears the handle and takes the next message from
 * the queue. Initialize has to run before the first toast, because Show slides to the Y it
 * records.
 */
#include "game/ui/FloatingMessageController.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace Cindervault::UI
{

FloatingMessageController::FloatingMessageController(Engine::GameObject& messageRect,
                                                     Engine::CanvasGroup& messageCanvasGroup,
                                                     Engine::Text& messageText,
                                                     const FloatingMessageSettings& settings)
    : _messageRect(messageRect), _messageCanvasGroup(messageCanvasGroup), _messageText(messageText),
      _startPosY(settings.StartPosY), _endPosY(settings.EndPosY),
      _showPhaseDuration(settings.ShowPhaseDuration), _showIntervalDuration(settings.ShowIntervalDuration),
      _hidePhaseDuration(settings.HidePhaseDuration)
{
}

void FloatingMessageController::Initialize()
{
    if (auto* rect = _messageRect.Get())
        _showPosY = rect->Transform().AnchoredPosition().Y;
}

double FloatingMessageController::ToastDuration() const
{
    return static_cast<double>(_showPhaseDuration) + _showIntervalDuration + _hidePhaseDuration;
}

void FloatingMessageController::ShowFloatingMessage(const std::string& message)
{
    // Repeats are not filtered here: the same text asked for while nothing is showing plays again.
    if (_messageSequence.IsActive())
    {
        _pendingMessages.push_back(message);
        return;
    }
    Show(message);
}

void FloatingMessageController::Show(const std::string& message)
{
    Engine::GameObject* rect = _messageRect.Get();
    Engine::CanvasGroup* group = _messageCanvasGroup.Get();
    // Without the rect or the group no sequence starts, so the handle and the previous message
    // stay as they were.
    if (!rect || !group)
        return;
    if (auto* text = _messageText.Get())
        text->SetText(message);
    _prevMessage = message;

    auto& transform = rect->Transform();
    Engine::Sequence toast = Engine::TweenManager::Current().CreateSequence();
    Engine::Tween slideIn = Engine::UiTweens::DoAnchorPosY(transform, _showPosY, _showPhaseDuration);
    // Both opening tweens get explicit start values, since the last toast left the rect at the end
    // position with alpha 0.
    slideIn.From(_startPosY);
    Engine::Tween fadeIn = Engine::UiTweens::DoFade(*group, 1, _showPhaseDuration);
    fadeIn.From(0.0f);
    toast.Append(slideIn)
        .Join(fadeIn)
        .AppendInterval(_showIntervalDuration)
        .Append(Engine::UiTweens::DoAnchorPosY(transform, _endPosY, _hidePhaseDuration))
        .Join(Engine::UiTweens::DoFade(*group, 0, _hidePhaseDuration));
    Engine::Ref<FloatingMessageController> self(this);
    toast
        .OnComplete(
            [self]
            {
                if (self)
                    self->OnToastFinished();
            })
        .SetLink(LifetimeToken());
    _messageSequence = toast;
}

void FloatingMessageController::OnToastFinished()
{
    // Cleared before the queue is read, so Show can store the new sequence, and an empty queue
    // leaves the controller idle.
    _messageSequence = {};
    while (!_pendingMessages.empty())
    {
        std::string next = std::move(_pendingMessages.front());
        _pendingMessages.pop_front();
        // After "A", a queue of "A", "A", "B" drops both repeats and shows "B".
        if (next != _prevMessage)
        {
            Show(next);
            return;
        }
    }
}

} // namespace Cindervault::UI
