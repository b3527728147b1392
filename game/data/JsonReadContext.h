#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

// Where a table reader is (table, row, key path), so that every error names the exact cell.
class JsonReadContext
{
public:
    explicit JsonReadContext(std::string tableName);

    const std::string& TableName() const { return _tableName; }
    void SetRow(std::size_t row);

    // Marks a key (or a list index) as entered for as long as the scope lives.
    class Scope
    {
    public:
        Scope(JsonReadContext& context, std::string part);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReadContext& _context;
    };

    Scope Enter(std::string_view key) { return Scope(*this, std::string(key)); }
    Scope EnterIndex(std::size_t index) { return Scope(*this, "[" + std::to_string(index) + "]"); }

    std::string Location() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    std::string _tableName;
    std::size_t _row = 0;
    bool _inRow = false;
    std::vector<std::string> _path;
};

} // namespace Cindervault::Storages
