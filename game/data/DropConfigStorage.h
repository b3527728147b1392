/*
 * Declares the drop table's storage, whose lookup by drop_id returns a list because several rows
 * may share one id.
 */
#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class DropConfigStorage : public TableConfigStorage<DropConfigStorage, Datas::DropConfigData>
{
public:
    std::string FileName() const override { return "Drop"; }

    std::vector<Datas::DropConfigData> GetDropById(int dropId) const;
};

} // namespace Cindervault::Storages
