#pragma once

#include "game/data/JsonFieldReaders.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

// A table text is one JSON array of row objects. The empty text and the JSON literal null mean "no table";
// anything else that is not such an array fails with a ConfigError naming the table, row and key.
std::optional<Json> ParseTableJson(std::string_view text, const std::string& tableName);

template <typename R>
std::optional<std::vector<R>> ParseTable(std::string_view text, const std::string& tableName)
{
    const std::optional<Json> rows = ParseTableJson(text, tableName);
    if (!rows)
        return std::nullopt;
    JsonReadContext context(tableName);
    std::vector<R> result;
    result.reserve(rows->size());
    for (size_t i = 0; i < rows->size(); ++i)
    {
        context.SetRow(i);
        const Json& row = (*rows)[i];
        if (!row.is_object())
            context.Fail("a row must be a JSON object");
        R record{};
        Fill(row, record, context);
        result.push_back(std::move(record));
    }
    return result;
}

} // namespace Cindervault::Storages
