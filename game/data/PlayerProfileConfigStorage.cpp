#include "game/data/PlayerProfileConfigStorage.h"

namespace Cindervault::Storages
{

const Datas::PlayerLevelConfigData* PlayerProfileConfigStorage::GetLevelConfig(int level) const
{
    for (const auto& row : Table(FileName()))
        if (row.level == level)
            return &row;
    return nullptr;
}

} // namespace Cindervault::Storages
