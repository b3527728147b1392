#pragma once

#include "engine/core/Geometry.h"
#include "engine/tween/Sequence.h"
#include "game/battle/effects/EffectBase.h"
#include "game/battle/effects/UltimateValueRangeType.h"

#include <map>
#include <string>

namespace Engine
{
class Text;
}

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
}

namespace Cindervault::GameLogic::Effects
{

// The rating of an ultimate mini-game's score: its word in its colour, rising while it fades in and out.
class EffectUltimateText : public EffectBase
{
public:
    explicit EffectUltimateText(Engine::Text* text) : _text(text) {}

    std::map<UltimateValueRangeType, Engine::Color> _textColors;
    std::map<UltimateValueRangeType, std::string> _textKeys;
    float _fadeInTime = 0.2f;
    float _fadeOutTime = 0.4f;
    float _showTime = 0.6f;
    // Where the text ends, in canvas units (y down: negative rises).
    float _endPosY = -160;

    void Inject(Engine::Container& container) override;
    void Show(const IEffectParameters* parameters) override;

private:
    Engine::Text* _text;
    Engine::Sequence _anim;
    Engine::Tween _move;
    Storages::LocalizationConfigStorage* _localization = nullptr;
};

} // namespace Cindervault::GameLogic::Effects
