/*
 * Builds the text of an error's location from the table, row and key path recorded so far, and
 * throws it as a ConfigError.
 */
#include "game/data/JsonReadContext.h"

#include "game/data/ConfigError.h"

namespace Cindervault::Storages
{

JsonReadContext::JsonReadContext(std::string tableName) : _tableName(std::move(tableName))
{
    _path.reserve(16);
}

void JsonReadContext::SetRow(std::size_t row)
{
    _row = row;
    _inRow = true;
    // Call this with no Scope alive, because a living one would later pop a part that is already
    // gone.
    _path.clear();
}

std::string JsonReadContext::Location() const
{
    std::string location = "table \"" + _tableName + "\"";
    if (_inRow)
        location += ", row " + std::to_string(_row);
    if (!_path.empty())
    {
        std::string key;
        for (const auto& part : _path)
        {
            if (part.IsIndex)
            {
                key += "[" + std::to_string(part.Index) + "]";
                continue;
            }
            if (!key.empty())
                key += '.';
            if (part.RawKey)
            {
                const char* end = part.RawKey;
                // A quote right after a backslash counts as part of the key. The check against the
                // start keeps end[-1] from reading before the text when the key is empty.
                while (*end != '"' || (end != part.RawKey && end[-1] == '\\'))
                    ++end;
                key.append(part.RawKey, end);
            }
            else
                key += part.Key;
        }
        location += ", key \"" + key + "\"";
    }
    return location;
}

void JsonReadContext::Fail(std::string_view message) const
{
    throw ConfigError(Location() + ": " + std::string(message));
}

} // namespace Cindervault::Storages
