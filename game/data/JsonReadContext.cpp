#include "game/data/JsonReadContext.h"

#include "game/data/ConfigError.h"

namespace Cindervault::Storages
{

JsonReadContext::JsonReadContext(std::string tableName) : _tableName(std::move(tableName)) {}

void JsonReadContext::SetRow(std::size_t row)
{
    _row = row;
    _inRow = true;
    _path.clear();
}

JsonReadContext::Scope::Scope(JsonReadContext& context, std::string part) : _context(context)
{
    _context._path.push_back(std::move(part));
}

JsonReadContext::Scope::~Scope()
{
    _context._path.pop_back();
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
            if (!key.empty() && part.front() != '[')
                key += '.';
            key += part;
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
