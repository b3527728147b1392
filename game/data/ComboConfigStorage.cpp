/*
 * Walks the combo table in row order, from its first row to the null that follows the last.
 */
#include "game/data/ComboConfigStorage.h"

namespace Cindervault::Storages
{

const Datas::ComboConfigData& ComboConfigStorage::GetFirstComboConfig() const
{
    const auto& table = Table(FileName());
    if (table.empty())
        throw ConfigError("table \"Configs/Combo\" has no rows");
    return table.front();
}

const Datas::ComboConfigData*
ComboConfigStorage::GetNextComboConfig(const Datas::ComboConfigData* curConfig) const
{
    const auto& table = Table(FileName());
    // Addresses are compared, so a copy of a row counts as unknown and leads back to the first
    // row.
    for (size_t i = 0; i < table.size(); ++i)
        if (&table[i] == curConfig)
            return i + 1 < table.size() ? &table[i + 1] : nullptr;
    return table.empty() ? nullptr : &table.front();
}

} // namespace Cindervault::Storages
