#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class ComboConfigStorage : public TableConfigStorage<ComboConfigStorage, Datas::ComboConfigData>
{
public:
    std::string FileName() const override { return "Combo"; }

    // Throws a ConfigError when the table has no rows.
    const Datas::ComboConfigData& GetFirstComboConfig() const;
    // The row after curConfig, found by identity; the first row when curConfig is not a row of the table.
    const Datas::ComboConfigData* GetNextComboConfig(const Datas::ComboConfigData* curConfig) const;
};

} // namespace Cindervault::Storages
