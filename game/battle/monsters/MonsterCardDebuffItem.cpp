/*
 * Shows a debuff's picture and turn count and fades the icon in and out. One tween handle serves
 * both fades and is killed before another starts, so two fades never fight over the alpha. The
 * active state and _isShown differ during a fade out: the icon no longer counts as shown, but it
 * is not free until the fade has ended and switched the object off.
 */
#include "game/battle/monsters/MonsterCardDebuffItem.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

#include <string>

namespace Cindervault::GameLogic
{

void MonsterCardDebuffItem::SetView(const View& view, float showDuration, float hideDuration)
{
    _view = view;
    _showDuration = showDuration;
    _hideDuration = hideDuration;
}

bool MonsterCardDebuffItem::IsFree() const
{
    return !Object().ActiveSelf();
}

void MonsterCardDebuffItem::Show(const std::optional<Engine::Sprite>& sprite, int turnsLeft)
{
    if (sprite && _view.DebuffImage)
        _view.DebuffImage->SetSprite(*sprite);
    UpdateDebuffTurnsLeft(turnsLeft);
    _animation.Kill();
    Object().SetActive(true);
    _isShown = true;
    if (!_view.Group)
        return;
    // Starting from 0 plays the whole fade in, even when a fade out was cut short.
    _view.Group->SetAlpha(0);
    _animation = Engine::UiTweens::DoFade(*_view.Group, 1, _showDuration).SetLink(LifetimeToken());
}

void MonsterCardDebuffItem::UpdateDebuffTurnsLeft(int turnsLeft)
{
    _shownTurns = turnsLeft;
    if (_view.TurnsLeftText)
        _view.TurnsLeftText->SetText(std::to_string(turnsLeft));
}

void MonsterCardDebuffItem::Hide()
{
    _animation.Kill();
    _isShown = false;
    // An icon never shown (a debuff that ended as it was put on) has nothing to fade.
    if (!Object().ActiveSelf())
        return;
    if (!_view.Group)
    {
        Object().SetActive(false);
        return;
    }
    // The callback needs only the object, and the link to LifetimeToken ties the tween to this
    // component's life.
    Engine::GameObject* object = &Object();
    _animation = Engine::UiTweens::DoFade(*_view.Group, 0, _hideDuration)
                     .SetLink(LifetimeToken())
                     .OnComplete([object] { object->SetActive(false); });
}

void MonsterCardDebuffItem::HideImmediately()
{
    _animation.Kill();
    _isShown = false;
    if (_view.Group)
        _view.Group->SetAlpha(0);
    Object().SetActive(false);
}

} // namespace Cindervault::GameLogic
