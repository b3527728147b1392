#pragma once

#include "engine/core/Geometry.h"
#include "engine/tween/Sequence.h"
#include "game/battle/effects/EffectBase.h"
#include "game/battle/effects/EffectMovingTextStyle.h"
#include "game/battle/effects/TextStyleSettings.h"

#include <map>

namespace Engine
{
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Cindervault::Libraries
{
class IconsLibrary;
}

namespace Cindervault::GameLogic::Effects
{

// A floating number or word: it pops up after its delay, fades in, holds, fades out while drifting by
// _endPosValue in its direction, then switches its object off.
class EffectMovingText : public EffectBase
{
public:
    struct Parts
    {
        Engine::RectTransform* Content = nullptr;
        Engine::CanvasGroup* ContentGroup = nullptr;
        Engine::Text* Text = nullptr;
        Engine::Image* Icon = nullptr;
    };

    explicit EffectMovingText(Parts parts) : _parts(parts) {}

    std::map<EffectMovingTextStyle, TextStyleSettings> _textStyleSettings;
    float _fadeInTime = 0.15f;
    float _fadeOutTime = 0.35f;
    float _showTime = 0.5f;
    float _endPosValue = 120;

    void Inject(Engine::Container& container) override;
    void Show(const IEffectParameters* parameters) override;

    // Where the content ends, in canvas units (y down): d along each axis the direction names.
    Engine::Vec2 GetEndPosition() const;
    GlobalEnums::DirectionType MoveDirection() const { return _moveDirection; }
    const Parts& GetParts() const { return _parts; }

private:
    void ApplyStyle(EffectMovingTextStyle style);
    void PlayAnimation(float showDelay);

    Parts _parts;
    GlobalEnums::DirectionType _moveDirection = GlobalEnums::DirectionType::Forward;
    EffectMovingTextStyle _prevTextStyle = EffectMovingTextStyle::Default;
    Engine::Sequence _anim;
    Engine::Sequence _moveAnim;
    Libraries::IconsLibrary* _iconsLibrary = nullptr;
};

} // namespace Cindervault::GameLogic::Effects
