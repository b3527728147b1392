#include "game/data/GeneralConfigStorage.h"

namespace Cindervault::Storages
{

void GeneralConfigStorage::Configure()
{
    ConfigureFrom(FileName());
}

const Datas::GeneralConfigData* GeneralConfigStorage::GetConfig(std::string_view key) const
{
    for (const auto& row : Table(FileName()))
        if (row.key == key)
            return &row;
    return nullptr;
}

} // namespace Cindervault::Storages
