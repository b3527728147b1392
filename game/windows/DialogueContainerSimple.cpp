/*
 * Shows a phrase with a typing animation and decides what a tap on the next button means. Activate
 * stores the action and starts the typing; OnNextClick either completes the text or runs that
 * action, depending on whether the text is still playing.
 */
#include "game/windows/DialogueContainerSimple.h"

#include "engine/scene/GameObject.h"
#include "game/ui/ClickBinding.h"

namespace Cindervault::UI
{

void DialogueContainerSimple::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BtnNext.Get(), *this, &DialogueContainerSimple::OnNextClick);
}

void DialogueContainerSimple::Activate(const std::string& phraseText, std::function<void()> onNextAction)
{
    Object().SetActive(true);
    _onNextAction = std::move(onNextAction);
    // The button is switched on its own because the template puts it under the window's root,
    // where this object's active state does not reach it.
    if (_parts.BtnNext)
        _parts.BtnNext->Object().SetActive(true);
    if (!_parts.PhraseText)
        return;
    _parts.PhraseText->Setup(phraseText, false);
    _parts.PhraseText->StartAnimation();
}

void DialogueContainerSimple::Deactivate()
{
    if (_parts.PhraseText)
    {
        _parts.PhraseText->StopAnimation(false);
        _parts.PhraseText->Setup("", true);
    }
    if (_parts.BtnNext)
        _parts.BtnNext->Object().SetActive(false);
    Object().SetActive(false);
}

void DialogueContainerSimple::OnNextClick()
{
    if (_parts.PhraseText && _parts.PhraseText->IsPlaying())
    {
        _parts.PhraseText->SkipAnimation();
        return;
    }
    // The action may close the window or load another group: run a copy.
    if (auto action = _onNextAction)
        action();
}

} // namespace Cindervault::UI
