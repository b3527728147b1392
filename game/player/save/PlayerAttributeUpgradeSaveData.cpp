/*
 * Builds the record of an attribute's upgrades and adds further raises to its number string.
 */
#include "game/player/save/PlayerAttributeUpgradeSaveData.h"

#include "game/foundation/BalanceConverterExtensions.h"

namespace Cindervault::SaveLoadLogic
{

PlayerAttributeUpgradeSaveData::PlayerAttributeUpgradeSaveData(GlobalEnums::PlayerAttributeType type,
                                                               std::string value)
    : _type(type), _value(std::move(value))
{
}

void PlayerAttributeUpgradeSaveData::AddValue(std::string_view amount)
{
    using Utils::BalanceConverterExtensions;
    // The formatted sum replaces the stored text, so the next raise starts from that result and
    // not from an unrounded total.
    _value = BalanceConverterExtensions::RoundNumberWithPrefix(
        BalanceConverterExtensions::ChangeNumberWithPrefix(_value, amount), "0.##");
}

} // namespace Cindervault::SaveLoadLogic
