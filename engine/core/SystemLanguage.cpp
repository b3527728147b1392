/*
 * Derives a short language code from the process environment. Code hands each locale variable's
 * value to FromLocaleName in priority order and takes the first non-empty result, so an unset or
 * unusable variable falls through to the next one.
 */
#include "engine/core/SystemLanguage.h"

#include <cstdlib>

namespace Engine
{
namespace
{

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char ToLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string SystemLanguage::FromLocaleName(std::string_view name)
{
    size_t length = 0;
    while (length < name.size() && IsAsciiLetter(name[length]))
        ++length;
    // The leading letters must end at the end of the text or at a locale separator, so "en1" is
    // rejected rather than cut to "en". "C.UTF-8" ends cleanly but fails the length test with one
    // letter.
    const bool endsCleanly = length == name.size() || name[length] == '_' || name[length] == '-' ||
                             name[length] == '.' || name[length] == '@';
    if (length < 2 || length > 3 || !endsCleanly)
        return {};
    std::string code;
    for (size_t i = 0; i < length; ++i)
        code.push_back(ToLower(name[i]));
    return code;
}

std::string SystemLanguage::Code()
{
    if (const char* language = std::getenv("LANGUAGE"))
    {
        std::string_view list(language);
        auto first = list.substr(0, list.find(':'));
        if (auto code = FromLocaleName(first); !code.empty())
            return code;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        if (const char* value = std::getenv(variable))
            if (auto code = FromLocaleName(value); !code.empty())
                return code;
    }
    return "en";
}

} // namespace Engine
