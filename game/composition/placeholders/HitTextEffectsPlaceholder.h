#pragma once

#include "game/battle/IHitTextEffects.h"
#include "game/composition/placeholders/PlaceholderWarning.h"

namespace Cindervault::Composition
{

// Until the effects manager joins the battle.
class HitTextEffectsPlaceholder : public GameLogic::IHitTextEffects
{
public:
    void ShowMovingText(const std::string& /*text*/, GameLogic::HitTextStyle /*style*/, float /*delay*/,
                        GameLogic::HitTextAnchor /*anchor*/) override
    {
        _warning.Warn();
    }

private:
    PlaceholderWarning _warning{"The effects manager (hit texts)"};
};

} // namespace Cindervault::Composition
