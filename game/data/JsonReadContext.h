#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Cindervault::Storages
{

// Where a table reader is (table, row, key path), so that every error names the exact cell. Entering a key
// only records a view of it; the text of the location is put together when an error is raised.
class JsonReadContext
{
public:
    explicit JsonReadContext(std::string tableName);

    const std::string& TableName() const { return _tableName; }
    void SetRow(std::size_t row);

    // Marks a key (or a list index) as entered for as long as the scope lives. A key's text must outlive
    // the scope.
    class Scope
    {
    public:
        explicit Scope(JsonReadContext& context) : _context(context) {}
        ~Scope() { _context._path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReadContext& _context;
    };

    Scope Enter(std::string_view key)
    {
        _path.push_back({key, 0, false});
        return Scope(*this);
    }
    // A key as it stands in the JSON text, from just after its opening quote; its end is looked for only
    // when an error is raised.
    Scope EnterRawKey(const char* raw)
    {
        _path.push_back({{}, 0, false, raw});
        return Scope(*this);
    }
    Scope EnterIndex(std::size_t index)
    {
        _path.push_back({{}, index, true});
        return Scope(*this);
    }

    std::string Location() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Part
    {
        std::string_view Key;
        std::size_t Index;
        bool IsIndex;
        const char* RawKey = nullptr;
    };

    std::string _tableName;
    std::size_t _row = 0;
    bool _inRow = false;
    std::vector<Part> _path;
};

} // namespace Cindervault::Storages
