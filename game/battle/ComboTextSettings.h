#pragma once

#include "game/foundation/GlobalEnums.h"

#include <string>

namespace Cindervault::GameLogic::Battle
{

// Scene data: the look of the combo text for one tier.
struct ComboTextSettings
{
    GlobalEnums::ComboType ComboType = GlobalEnums::ComboType::Default;
    std::string GradientPreset;
    std::string GlowColor;
};

} // namespace Cindervault::GameLogic::Battle
