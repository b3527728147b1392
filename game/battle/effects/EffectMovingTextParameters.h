#pragma once

#include "game/battle/effects/EffectMovingTextStyle.h"
#include "game/battle/effects/IEffectParameters.h"
#include "game/foundation/GlobalEnums.h"

#include <string>
#include <utility>

namespace Cindervault::GameLogic::Effects
{

// A floating number or word: what it says, where it drifts, how it looks, when it appears and the icon
// beside it (empty: none).
class EffectMovingTextParameters final : public IEffectParameters
{
public:
    EffectMovingTextParameters(std::string hitValue, GlobalEnums::DirectionType moveDirection,
                               EffectMovingTextStyle textStyle, float showDelay, std::string iconKey = {})
        : HitValue(std::move(hitValue)), MoveDirection(moveDirection), TextStyle(textStyle),
          ShowDelay(showDelay), IconKey(std::move(iconKey))
    {
    }

    std::string HitValue;
    GlobalEnums::DirectionType MoveDirection = GlobalEnums::DirectionType::Forward;
    EffectMovingTextStyle TextStyle = EffectMovingTextStyle::Default;
    float ShowDelay = 0;
    std::string IconKey;
};

} // namespace Cindervault::GameLogic::Effects
