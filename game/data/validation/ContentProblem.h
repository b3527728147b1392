#pragma once

#include <string>

namespace Cindervault::Validation
{

// One broken reference: where it is (table, row, key) and what is wrong.
struct ContentProblem
{
    std::string Table;
    std::string Row;
    std::string Key;
    std::string Message;

    std::string ToString() const
    {
        std::string text = Table;
        if (!Row.empty())
            text += " [" + Row + "]";
        if (!Key.empty())
            text += " " + Key;
        return text + ": " + Message;
    }
};

} // namespace Cindervault::Validation
