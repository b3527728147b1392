/*
 * Gathers copies of all rows belonging to one seller, in table order; an unknown seller gives an
 * empty list.
 */
#include "game/data/NpcShopConfigStorage.h"

namespace Cindervault::Storages
{

std::vector<Datas::NpcShopConfigData> NpcShopConfigStorage::GetShopConfigsById(int sellerId) const
{
    std::vector<Datas::NpcShopConfigData> result;
    for (const auto& row : Table(FileName()))
        if (row.seller_id == sellerId)
            result.push_back(row);
    return result;
}

} // namespace Cindervault::Storages
