/*
 * Maps a device language to one of the game's text codes and tells which codes count as Asian. The
 * overload without arguments feeds the device's code into the table lookup, which falls back to
 * English; no state is kept between calls.
 */
#include "game/foundation/LocalizationExtensions.h"

#include "engine/core/SystemLanguage.h"

#include <array>
#include <utility>

namespace Cindervault::Utils
{

namespace
{

// Belarusian and Russian speakers get the Ukrainian texts: the closest language the game ships.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> LanguageCodes = {{
    {"be", "uk_UA"},
    {"ru", "uk_UA"},
    {"uk", "uk_UA"},
    {"de", "de_DE"},
    {"fr", "fr_FR"},
    {"it", "it_IT"},
    {"ja", "ja_JP"},
    {"ko", "ko_KR"},
    {"es", "es_ES"},
}};

} // namespace

std::string LocalizationExtensions::ToLanguageCode(std::string_view systemLanguage)
{
    for (const auto& [language, code] : LanguageCodes)
        if (language == systemLanguage)
            return std::string(code);
    return "en_US";
}

std::string LocalizationExtensions::ToLanguageCode()
{
    return ToLanguageCode(Engine::SystemLanguage::Code());
}

// Expects the game's code, as ToLanguageCode returns it: "ja_JP" gives true, but a bare "ja" gives
// false.
bool LocalizationExtensions::IsAsianLanguage(std::string_view languageCode)
{
    return languageCode == "ja_JP" || languageCode == "ko_KR";
}

} // namespace Cindervault::Utils
