/*
 * Gives the shared vital base its energy type and a maximum read from the profile, first at the
 * start and again whenever a maximum changes, whatever the signal carries.
 */
#include "game/player/vitals/PlayerAttributeEnergy.h"

#include "game/player/profile/PlayerProfile.h"

namespace Cindervault::GameLogic::Player
{

void PlayerAttributeEnergy::Initialize(PlayerAttributeManager& attributeManager)
{
    _attributeType = GlobalEnums::PlayerAttributeType::Energy;
    SetMaxValue(_playerProfile->GetPlayerGeneralEp());
    InitializeBase(attributeManager);
}

void PlayerAttributeEnergy::OnMaxAttributeChanged(const GameEvents::MaxAttributeChangedSignal&)
{
    ApplyNewMaxValue(_playerProfile->GetPlayerGeneralEp());
}

} // namespace Cindervault::GameLogic::Player
