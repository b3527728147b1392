/*
 * Ties a reusable row to a phrase and an action. Setup resets the row and starts its fade, and
 * SetIcon may add a picture afterwards.
 */
#include "game/windows/DialogueReplyItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/ClickBinding.h"

namespace Cindervault::UI
{

void DialogueReplyItem::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.ItemBtn.Get(), *this, &DialogueReplyItem::OnClick);
}

void DialogueReplyItem::Setup(const std::string& phraseText, std::function<void()> itemClickAction)
{
    if (_parts.Icon)
        _parts.Icon->Object().SetActive(false);
    if (_parts.PhraseText)
        _parts.PhraseText->SetText(phraseText);
    _clickAction = std::move(itemClickAction);
    // A fade left from the row's previous use would otherwise go on changing the alpha set below.
    _fade.Kill(false);
    if (!_parts.CanvasGroup)
        return;
    _parts.CanvasGroup->SetAlpha(0);
    // A ShowTime of 0 makes the row opaque at once; the default 0.25 takes the alpha from 0 to 1.
    if (_parts.ShowTime <= 0)
    {
        _parts.CanvasGroup->SetAlpha(1);
        return;
    }
    _fade = Engine::UiTweens::DoFade(*_parts.CanvasGroup, 1, _parts.ShowTime);
}

void DialogueReplyItem::SetIcon(const Engine::Sprite& sprite)
{
    if (!_parts.Icon)
        return;
    _parts.Icon->SetSprite(sprite);
    _parts.Icon->Object().SetActive(true);
}

void DialogueReplyItem::OnClick()
{
    if (_clickAction)
        _clickAction();
}

} // namespace Cindervault::UI
