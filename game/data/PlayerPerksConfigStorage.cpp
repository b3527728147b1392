/*
 * Returns a pointer to the first table row with the given perk type, or null when there is none.
 */
#include "game/data/PlayerPerksConfigStorage.h"

namespace Cindervault::Storages
{

const Datas::PlayerPerkConfigData*
PlayerPerksConfigStorage::GetPerkConfig(GlobalEnums::PlayerPerkType perkType) const
{
    for (const auto& row : Table(FileName()))
        if (row.perk_type == perkType)
            return &row;
    return nullptr;
}

} // namespace Cindervault::Storages
