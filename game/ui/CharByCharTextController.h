#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>

namespace Cindervault::UI
{

// The typewriter: reveals a rich text one character per step, a tag whole in one step, and may fade the
// text out once it is all shown.
class CharByCharTextController : public Engine::Component
{
public:
    static constexpr float DefaultDelay = 0.1f;
    static constexpr float DefaultHideDelay = 0.5f;

    explicit CharByCharTextController(Engine::Text& text, float delay = DefaultDelay,
                                      float hideDelay = DefaultHideDelay)
        : _text(text), _delay(delay), _hideDelay(hideDelay)
    {
    }

    // A delayOverride above -1 replaces the controller's own step time for this text.
    void Setup(const std::string& text, bool hideTextOnEnd, float delayOverride = -1);
    CharByCharTextController& SetTextCompleteAction(std::function<void()> action);
    CharByCharTextController& SetCompleteAction(std::function<void()> action);
    void StartAnimation();
    void SkipAnimation();
    void StopAnimation(bool isNeedDisableObject);
    void ForceChangeIsPlaying(bool isPlaying) { _isPlaying = isPlaying; }

    bool IsPlaying() const { return _isPlaying; }
    bool IsRevealing() const { return _revealRunning; }
    float CurrentDelay() const { return _currentDelay; }

protected:
    void OnDestroy() override;

private:
    Engine::Task<void> Reveal(Engine::CancellationToken token);
    void HideAnimation(float wait);

    Engine::Ref<Engine::Text> _text;
    float _delay;
    float _hideDelay;
    bool _isPlaying = false;
    bool _revealRunning = false;
    std::unique_ptr<Engine::CancellationSource> _reveal;
    Engine::TweenHandle _fadeOut;
    std::function<void()> _textCompleteAction;
    std::function<void()> _completeAction;
    std::string _fullText;
    bool _hideTextOnEnd = false;
    float _currentDelay = DefaultDelay;
};

} // namespace Cindervault::UI
