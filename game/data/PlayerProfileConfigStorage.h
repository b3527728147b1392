#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class PlayerProfileConfigStorage
    : public TableConfigStorage<PlayerProfileConfigStorage, Datas::PlayerLevelConfigData>
{
public:
    std::string FileName() const override { return "PlayerProfileLevel"; }

    const Datas::PlayerLevelConfigData* GetLevelConfig(int level) const;
    // The row of the level, else the row whose level is nearest to it; null for an empty table.
    const Datas::PlayerLevelConfigData* GetNearestLevelConfig(int level) const;
};

} // namespace Cindervault::Storages
