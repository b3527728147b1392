/*
 * Serves tuning values by key: the numeric getters go through Require, which turns a failed
 * GetConfig lookup into a ConfigError, and then parse the row's text on every call.
 */
#include "game/data/GeneralConfigStorage.h"

namespace Cindervault::Storages
{

void GeneralConfigStorage::OnParsed(std::vector<Datas::GeneralConfigData>& rows)
{
    // Numbering starts at zero, so an error about the first row of the table says row 0.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].row_index = static_cast<int>(i);
}

const Datas::GeneralConfigData& GeneralConfigStorage::Require(std::string_view key) const
{
    if (const auto* row = GetConfig(key))
        return *row;
    throw ConfigError("table \"" + ResourcePath(FileName()) + "\": no row has the key \"" + std::string(key) +
                      "\"");
}

int GeneralConfigStorage::RequireInt(std::string_view key) const
{
    return Require(key).IntValue();
}

float GeneralConfigStorage::RequireFloat(std::string_view key) const
{
    return Require(key).FloatValue();
}

const Datas::GeneralConfigData* GeneralConfigStorage::GetConfig(std::string_view key) const
{
    for (const auto& row : Table(FileName()))
        if (row.key == key)
            return &row;
    return nullptr;
}

} // namespace Cindervault::Storages
