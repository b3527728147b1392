/*
 * Returns a pointer to the first table row for the given player class, or null when the class has
 * none.
 */
#include "game/data/PlayerUltimatesConfigStorage.h"

namespace Cindervault::Storages
{

const Datas::PlayerUltimateConfigData*
PlayerUltimatesConfigStorage::GetUltimateConfig(GlobalEnums::PlayerClassType classType) const
{
    for (const auto& row : Table(FileName()))
        if (row.player_class_type == classType)
            return &row;
    return nullptr;
}

} // namespace Cindervault::Storages
