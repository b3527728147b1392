/*
 * Collects copies of the table rows that share a drop id, in table order; an unknown id gives an
 * empty list.
 */
#include "game/data/DropConfigStorage.h"

namespace Cindervault::Storages
{

std::vector<Datas::DropConfigData> DropConfigStorage::GetDropById(int dropId) const
{
    std::vector<Datas::DropConfigData> result;
    for (const auto& row : Table(FileName()))
        if (row.drop_id == dropId)
            result.push_back(row);
    return result;
}

} // namespace Cindervault::Storages
