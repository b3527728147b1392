#pragma once

#include <string>
#include <string_view>

namespace Engine
{

class SystemLanguage
{
public:
    // The user's language as a lower-case ISO 639 code ("en", "uk", "de", ...), "en" when none is set.
    // Reads LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG in that order; a variable naming no
    // language ("C", "POSIX", empty) is passed over, so LANG=C.UTF-8 in a container does not hide a
    // language given elsewhere.
    static std::string Code();

    // The language part of a locale name: "uk_UA.UTF-8" -> "uk", "pt-BR" -> "pt", "C" -> "".
    static std::string FromLocaleName(std::string_view name);
};

} // namespace Engine
