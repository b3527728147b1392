#include "game/data/TableParser.h"

#include "game/data/ConfigError.h"

#include <cctype>

namespace Cindervault::Storages
{

std::optional<Json> ParseTableJson(std::string_view text, const std::string& tableName)
{
    size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    if (begin == text.size())
        return std::nullopt;
    Json parsed;
    try
    {
        parsed = Json::parse(text);
    }
    catch (const Json::parse_error& error)
    {
        throw ConfigError("table \"" + tableName + "\": not valid JSON: " + error.what());
    }
    if (parsed.is_null())
        return std::nullopt;
    if (!parsed.is_array())
        throw ConfigError("table \"" + tableName + "\": expected a JSON array of rows");
    return parsed;
}

} // namespace Cindervault::Storages
