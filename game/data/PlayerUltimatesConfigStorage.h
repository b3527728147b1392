/*
 * Binds the table named PlayerUltimates to its row type through the TableConfigStorage base and
 * adds a lookup by player class that may return null.
 */
#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class PlayerUltimatesConfigStorage
    : public TableConfigStorage<PlayerUltimatesConfigStorage, Datas::PlayerUltimateConfigData>
{
public:
    std::string FileName() const override { return "PlayerUltimates"; }

    const Datas::PlayerUltimateConfigData* GetUltimateConfig(GlobalEnums::PlayerClassType classType) const;
};

} // namespace Cindervault::Storages
