/*
 * Reveals a text piece by piece and can fade it out afterwards. Setup stores the text and clears
 * the callbacks, so callbacks are set after it and before StartAnimation. StartAnimation launches
 * the Reveal coroutine, which ends through SkipAnimation, and that either starts the fade or ends
 * playing. _revealRunning covers the typing alone, while _isPlaying also covers the fade.
 */
#include "game/ui/CharByCharTextController.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace Cindervault::UI
{

namespace
{
// In UTF-8 the bytes after the first of a character have the top bits 10: for 0xC3 0xA9, the
// second byte masks to 0x80 and the first to 0xC0.
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

void CharByCharTextController::Setup(const std::string& text, bool hideTextOnEnd, float delayOverride)
{
    _currentDelay = delayOverride > -1 ? delayOverride : _delay;
    _fullText = text;
    if (auto* label = _text.Get())
    {
        label->SetAlpha(1);
        label->SetText("");
    }
    Object().SetActive(true);
    _hideTextOnEnd = hideTextOnEnd;
    // A fade left from the previous text would otherwise go on to hide the new one.
    _fadeOut.Kill(false);
    _textCompleteAction = nullptr;
    _completeAction = nullptr;
}

CharByCharTextController& CharByCharTextController::SetTextCompleteAction(std::function<void()> action)
{
    _textCompleteAction = std::move(action);
    return *this;
}

CharByCharTextController& CharByCharTextController::SetCompleteAction(std::function<void()> action)
{
    _completeAction = std::move(action);
    return *this;
}

void CharByCharTextController::StartAnimation()
{
    if (_isPlaying)
        StopAnimation(false);
    auto reveal = std::make_unique<Engine::CancellationSource>();
    Engine::CancellationToken token = reveal->Token();
    // The first step runs inside this call, before the reveal counts as running: an empty text ends
    // there without anything to skip.
    _revealRunning = false;
    _reveal.reset();
    Engine::Forget(Reveal(token));
    _reveal = std::move(reveal);
    _revealRunning = true;
    _isPlaying = true;
}

// i marks the last byte shown. For "a<b>c" the steps show "a", then "a<b>", then the whole text,
// so a tag costs one delay. A '<' without a closing '>' is shown as a plain character.
Engine::Task<void> CharByCharTextController::Reveal(Engine::CancellationToken token)
{
    Engine::Ref<CharByCharTextController> self(this);
    size_t i = 0;
    while (true)
    {
        if (i >= _fullText.size())
        {
            // Runs before the action, so with no fade IsPlaying is already false there. A skip
            // from outside cancels the delay instead, and the coroutine then leaves without
            // calling this action.
            SkipAnimation();
            if (_textCompleteAction)
                _textCompleteAction();
            co_return;
        }
        if (_fullText[i] == '<')
            if (size_t close = _fullText.find('>', i + 1); close != std::string::npos)
                i = close;
        // A character written in several bytes is shown whole.
        while (i + 1 < _fullText.size() && IsContinuationByte(_fullText[i + 1]))
            ++i;
        if (auto* label = _text.Get())
            label->SetText(_fullText.substr(0, i + 1));
        try
        {
            co_await Engine::Delay(_currentDelay, token);
        }
        catch (const Engine::OperationCanceled&)
        {
            co_return;
        }
        // The component may have been destroyed during the delay, so no member may be touched
        // before this test.
        if (!self)
            co_return;
        ++i;
    }
}

void CharByCharTextController::SkipAnimation()
{
    if (!_isPlaying || !_revealRunning)
        return;
    if (auto* label = _text.Get())
        label->SetText(_fullText);
    // This ends the typing but leaves _isPlaying set; it is cleared below, or when the fade
    // completes.
    StopAnimation(false);
    if (_hideTextOnEnd)
        HideAnimation(_hideDelay);
    else
        _isPlaying = false;
}

void CharByCharTextController::StopAnimation(bool isNeedDisableObject)
{
    if (!_isPlaying || !_revealRunning)
        return;
    // The flag and the source are both cleared before Cancel, so anything Cancel sets off finds no
    // running reveal and returns at the guard above.
    _revealRunning = false;
    if (auto reveal = std::move(_reveal))
        reveal->Cancel();
    if (isNeedDisableObject)
        Object().SetActive(false);
}

void CharByCharTextController::HideAnimation(float wait)
{
    _fadeOut.Kill(false);
    Engine::Text* label = _text.Get();
    if (!label)
        return;
    Engine::Sequence fade = Engine::TweenManager::Current().CreateSequence();
    Engine::Ref<CharByCharTextController> self(this);
    // SkipAnimation passes _hideDelay as the wait, and the fade lasts as long again: with the
    // default 0.5 the text is gone after one second.
    fade.AppendInterval(wait)
        .Append(Engine::UiTweens::DoFade(*label, 0, _hideDelay))
        .OnComplete(
            [self]
            {
                if (!self)
                    return;
                // The action runs while the object is still active and IsPlaying still true; both
                // are switched off once it returns.
                if (self->_completeAction)
                    self->_completeAction();
                self->_isPlaying = false;
                self->Object().SetActive(false);
            })
        .SetLink(LifetimeToken());
    _fadeOut = fade;
}

void CharByCharTextController::OnDestroy()
{
    if (auto reveal = std::move(_reveal))
        reveal->Cancel();
    _fadeOut.Kill(false);
}

} // namespace Cindervault::UI
