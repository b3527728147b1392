/*
 * Binds the table named PlayerStats to its row type through the TableConfigStorage base and adds a
 * lookup by stat type and level together, which may return null.
 */
#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class PlayerStatsConfigStorage
    : public TableConfigStorage<PlayerStatsConfigStorage, Datas::PlayerStatConfigData>
{
public:
    std::string FileName() const override { return "PlayerStats"; }

    const Datas::PlayerStatConfigData* GetStatConfig(GlobalEnums::PlayerStatType statType,
                                                     int statLevel) const;
};

} // namespace Cindervault::Storages
