#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

// A table text is one JSON array of row objects, read straight into records of type R. The empty text and
// the JSON literal null mean "no table"; anything else that is not such an array fails with a ConfigError
// naming the table, row and key. A non-empty requiredKey must be present and not null in every row.
// A text with ConfigStorage::TextPadding spare capacity is read in place; any other is copied first.
// Defined for every row record of the storages (TableParser.cpp).
template <typename R>
std::optional<std::vector<R>> ParseTable(const std::string& text, const std::string& tableName,
                                         std::string_view requiredKey = {});

} // namespace Cindervault::Storages
