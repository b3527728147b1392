/*
 * Runs the base turn count, then shows the damage and takes it from the hero's Health, skipping
 * whichever helper is absent.
 */
#include "game/player/debuffs/PlayerDebuffBleeding.h"

#include "game/foundation/BalanceConverterExtensions.h"
#include "game/player/debuffs/IDebuffEffects.h"
#include "game/player/vitals/PlayerAttributeManager.h"

namespace Cindervault::GameLogic::Player
{

void PlayerDebuffBleeding::UpdateDebuffTurns()
{
    PlayerDebuffBase::UpdateDebuffTurns();
    if (_effects)
        _effects->ShowMovingText(IDebuffEffects::TopPanelPlayerIcon,
                                 Utils::BalanceConverterExtensions::RoundNumberWithPrefix(Value(), "0.##"));
    // The change is passed as text, so a value of "5" goes out as "-5".
    if (_attributeManager)
        _attributeManager->ChangeAttribute(GlobalEnums::PlayerAttributeType::Health, "-" + Value());
}

} // namespace Cindervault::GameLogic::Player
