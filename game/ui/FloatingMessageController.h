#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/injection/ISceneInjectable.h"
#include "game/ui/UiSceneSettings.h"

#include <deque>
#include <string>

namespace Cindervault::UI
{

// The toast: one message at a time slides and fades in, rests, and slides and fades out. Messages asked
// for meanwhile wait their turn; a repeat of the message just shown is dropped when it reaches the front.
class FloatingMessageController : public Engine::Component, public Installers::ISceneInjectable
{
public:
    FloatingMessageController(Engine::GameObject& messageRect, Engine::CanvasGroup& messageCanvasGroup,
                              Engine::Text& messageText, const FloatingMessageSettings& settings);

    void Inject(Engine::Container&) override {}
    // Takes the resting place from where the template put the toast.
    void Initialize();

    void ShowFloatingMessage(const std::string& message);

    bool IsShowing() const { return _messageSequence.IsActive(); }
    size_t PendingCount() const { return _pendingMessages.size(); }
    const std::string& PreviousMessage() const { return _prevMessage; }
    Engine::Text* MessageText() const { return _messageText.Get(); }
    // One toast from start to end.
    double ToastDuration() const;

private:
    void Show(const std::string& message);
    void OnToastFinished();

    Engine::Ref<Engine::GameObject> _messageRect;
    Engine::Ref<Engine::CanvasGroup> _messageCanvasGroup;
    Engine::Ref<Engine::Text> _messageText;
    float _startPosY;
    float _endPosY;
    float _showPhaseDuration;
    float _showIntervalDuration;
    float _hidePhaseDuration;
    Engine::TweenHandle _messageSequence;
    float _showPosY = 0;
    std::string _prevMessage;
    std::deque<std::string> _pendingMessages;
};

} // namespace Cindervault::UI
