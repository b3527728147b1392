/*
 * Turns the text of a tuning value into a number, tolerating blanks around it and one leading
 * plus; anything else left over makes ParseOrThrow raise a ConfigError that names the row.
 */
#include "game/data/GeneralDatas.h"

#include "game/data/ConfigError.h"

#include <cctype>
#include <charconv>

namespace Cindervault::Storages::Datas
{
namespace
{

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // from_chars rejects a leading plus, so "+5" is passed on as "5". A lone "+" and "+-5" keep
    // theirs and therefore fail.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

template <typename T> T ParseOrThrow(const GeneralConfigData& row, const char* what)
{
    const std::string_view text = Trimmed(row.value);
    T number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parse must end at the last character, so "12abc" fails instead of yielding 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
    {
        const std::string rowName =
            row.row_index >= 0 ? "row " + std::to_string(row.row_index) + " (\"" + row.key + "\")" : row.key;
        throw ConfigError("table \"Configs/General\", " + rowName + ", key \"value\": \"" + row.value +
                          "\" is not " + what);
    }
    return number;
}

} // namespace

int GeneralConfigData::IntValue() const
{
    return ParseOrThrow<int>(*this, "a whole number");
}

// from_chars reads "." as the decimal point whatever the process locale says.
float GeneralConfigData::FloatValue() const
{
    return ParseOrThrow<float>(*this, "a number");
}

} // namespace Cindervault::Storages::Datas
