/*
 * Binds the table named LoadingQuotes to its row type through the TableConfigStorage base and adds
 * a lookup of the quotes for one level.
 */
#pragma once

#include "game/data/TableConfigStorage.h"

#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

class LoadingQuotesConfigStorage
    : public TableConfigStorage<LoadingQuotesConfigStorage, Datas::LoadingQuoteConfigData>
{
public:
    std::string FileName() const override { return "LoadingQuotes"; }

    std::vector<Datas::LoadingQuoteConfigData> GetQuotesForLevel(int level) const;
};

} // namespace Cindervault::Storages
