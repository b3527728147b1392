#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class GeneralConfigStorage : public TableConfigStorage<GeneralConfigStorage, Datas::GeneralConfigData>
{
public:
    std::string FileName() const override { return "General"; }
    void Configure() override;

    // The first row whose key matches exactly (case-sensitive); nullptr when none.
    const Datas::GeneralConfigData* GetConfig(std::string_view key) const;
};

} // namespace Cindervault::Storages
