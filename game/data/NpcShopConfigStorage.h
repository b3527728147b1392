/*
 * Binds the table named NpcShop to its row type through the TableConfigStorage base and adds a
 * lookup by seller.
 */
#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class NpcShopConfigStorage : public TableConfigStorage<NpcShopConfigStorage, Datas::NpcShopConfigData>
{
public:
    std::string FileName() const override { return "NpcShop"; }

    std::vector<Datas::NpcShopConfigData> GetShopConfigsById(int sellerId) const;
};

} // namespace Cindervault::Storages
