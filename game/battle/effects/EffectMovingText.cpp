/*
 * Shows a short text with an optional icon that drifts and fades. Show copies the parameters into
 * the parts, applies the style and activates the object, then PlayAnimation starts two parallel
 * sequences with the same delay and total length: one moves the content, the other scales and
 * fades it. Of these two, only the fading one switches the object off when it completes. A part
 * may be absent, so each is checked before use.
 */
#include "game/battle/effects/EffectMovingText.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/effects/EffectMovingTextParameters.h"
#include "game/data/libraries/IconsLibrary.h"

#include <optional>

namespace Cindervault::GameLogic::Effects
{

using GlobalEnums::DirectionType;

void EffectMovingText::Inject(Engine::Container& container)
{
    _iconsLibrary = container.TryResolve<Libraries::IconsLibrary>();
}

void EffectMovingText::Show(const IEffectParameters* parameters)
{
    const auto* text = dynamic_cast<const EffectMovingTextParameters*>(parameters);
    // Null or parameters of another kind end here, before the object is activated or a running
    // animation is touched.
    if (text == nullptr)
        return;
    if (_parts.Text)
        _parts.Text->SetText(text->HitValue);
    _moveDirection = text->MoveDirection;
    ApplyStyle(text->TextStyle);
    if (_parts.Icon)
    {
        // An icon the library lacks stays hidden rather than showing a blank square.
        std::optional<Engine::Sprite> sprite;
        if (!text->IconKey.empty() && _iconsLibrary)
            sprite = _iconsLibrary->UtilityIcons.Get(text->IconKey);
        if (sprite)
            _parts.Icon->SetSprite(*sprite);
        // Without a library the icon object is still shown for a non-empty key, with whatever
        // sprite it already holds; with a library it is shown only when the sprite was found.
        _parts.Icon->Object().SetActive(!text->IconKey.empty() && (sprite || !_iconsLibrary));
    }
    Object().SetActive(true);
    PlayAnimation(text->ShowDelay);
}

void EffectMovingText::ApplyStyle(EffectMovingTextStyle style)
{
    // A fresh instance asked for Default keeps the look its template gave it.
    if (style == _prevTextStyle)
        return;
    _prevTextStyle = style;
    const auto found = _textStyleSettings.find(style);
    if (found == _textStyleSettings.end() || _parts.Text == nullptr)
        return;
    const TextStyleSettings& settings = found->second;
    _parts.Text->SetAutoSize(true, settings.TextMinSize, settings.TextMaxSize);
    // An earlier style may have left a plain colour or a gradient behind, so each branch also
    // resets what the other one sets.
    if (settings.IsGradient)
    {
        _parts.Text->SetColor(Engine::Color::White());
        _parts.Text->SetGradient(settings.GradientPreset.first, settings.GradientPreset.second);
    }
    else
    {
        _parts.Text->ClearGradient();
        _parts.Text->SetColor(settings.TextColor);
    }
}

Engine::Vec2 EffectMovingText::GetEndPosition() const
{
    float x = 0, y = 0;
    // The two switches settle one axis each: with _endPosValue at 120, ForwardRight ends at (120,
    // -120) and Left at (-120, 0), so a diagonal covers more distance in the same time.
    switch (_moveDirection)
    {
    case DirectionType::Right:
    case DirectionType::ForwardRight:
    case DirectionType::BackRight:
        x = _endPosValue;
        break;
    case DirectionType::Left:
    case DirectionType::ForwardLeft:
    case DirectionType::BackLeft:
        x = -_endPosValue;
        break;
    default:
        break;
    }
    switch (_moveDirection)
    {
    // Forward is up the screen, and the canvas counts y downwards.
    case DirectionType::Forward:
    case DirectionType::ForwardRight:
    case DirectionType::ForwardLeft:
        y = -_endPosValue;
        break;
    case DirectionType::Back:
    case DirectionType::BackRight:
    case DirectionType::BackLeft:
        y = _endPosValue;
        break;
    default:
        break;
    }
    return {x, y};
}

void EffectMovingText::PlayAnimation(float showDelay)
{
    // A restart begins afresh; the old run's ending must not switch off the new one.
    _anim.Kill();
    _moveAnim.Kill();
    if (_parts.Content == nullptr)
    {
        // With no content there is nothing to animate, so only the timing is kept: 0.15 + 0.5 +
        // 0.35 = 1 second with the default times, plus the delay.
        After(showDelay + _fadeInTime + _showTime + _fadeOutTime, [this] { Object().SetActive(false); });
        return;
    }
    Engine::RectTransform& content = *_parts.Content;
    content.SetAnchoredPosition({0, 0});
    auto& tweens = Engine::TweenManager::Current();

    _moveAnim = tweens.CreateSequence();
    _moveAnim.AppendInterval(showDelay);
    _moveAnim.Append(
        Engine::UiTweens::DoAnchorPos(content, GetEndPosition(), _fadeInTime + _showTime + _fadeOutTime));
    _moveAnim.SetLink(LifetimeToken());

    content.SetLocalScale(0.0f);
    if (_parts.ContentGroup)
        _parts.ContentGroup->SetAlpha(0);
    _anim = tweens.CreateSequence();
    _anim.AppendInterval(showDelay);
    // The content stays at zero scale through the delay, which hides it even without a canvas
    // group; this snaps it to full size just before the fade in.
    _anim.AppendCallback([&content] { content.SetLocalScale(1.0f); });
    if (_parts.ContentGroup)
    {
        _anim.Append(Engine::UiTweens::DoFade(*_parts.ContentGroup, 1, _fadeInTime));
        _anim.AppendInterval(_showTime);
        _anim.Append(Engine::UiTweens::DoFade(*_parts.ContentGroup, 0, _fadeOutTime));
    }
    else
        _anim.AppendInterval(_fadeInTime + _showTime + _fadeOutTime);
    _anim.OnComplete([this] { Object().SetActive(false); });
    _anim.SetLink(LifetimeToken());
}

} // namespace Cindervault::GameLogic::Effects
