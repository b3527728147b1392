/*
 * Binds the table named PlayerPerks to its row type through the TableConfigStorage base and adds a
 * lookup by perk type that may return null.
 */
#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class PlayerPerksConfigStorage
    : public TableConfigStorage<PlayerPerksConfigStorage, Datas::PlayerPerkConfigData>
{
public:
    std::string FileName() const override { return "PlayerPerks"; }

    const Datas::PlayerPerkConfigData* GetPerkConfig(GlobalEnums::PlayerPerkType perkType) const;
};

} // namespace Cindervault::Storages
