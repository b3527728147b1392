/*
 * Collects copies of the quotes whose level equals the given one exactly, in table order; no match
 * gives an empty list.
 */
#include "game/data/LoadingQuotesConfigStorage.h"

namespace Cindervault::Storages
{

std::vector<Datas::LoadingQuoteConfigData> LoadingQuotesConfigStorage::GetQuotesForLevel(int level) const
{
    std::vector<Datas::LoadingQuoteConfigData> result;
    for (const auto& row : Table(FileName()))
        if (row.level == level)
            result.push_back(row);
    return result;
}

} // namespace Cindervault::Storages
