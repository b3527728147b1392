/*
 * Ties the shared vital base to mana: its type, and a maximum that is read from the profile at the
 * start and read afresh on every maximum change signal.
 */
#include "game/player/vitals/PlayerAttributeMana.h"

#include "game/player/profile/PlayerProfile.h"

namespace Cindervault::GameLogic::Player
{

void PlayerAttributeMana::Initialize(PlayerAttributeManager& attributeManager)
{
    _attributeType = GlobalEnums::PlayerAttributeType::Mana;
    SetMaxValue(_playerProfile->GetPlayerGeneralMp());
    InitializeBase(attributeManager);
}

void PlayerAttributeMana::OnMaxAttributeChanged(const GameEvents::MaxAttributeChangedSignal&)
{
    ApplyNewMaxValue(_playerProfile->GetPlayerGeneralMp());
}

} // namespace Cindervault::GameLogic::Player
