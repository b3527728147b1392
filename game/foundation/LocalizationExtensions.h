#pragma once

#include <string>
#include <string_view>

namespace Cindervault::Utils
{

class LocalizationExtensions
{
public:
    // The game's language code for an ISO 639 language ("uk" -> "uk_UA"); "en_US" for every language the
    // game has no texts for.
    static std::string ToLanguageCode(std::string_view systemLanguage);
    // The same for the device's own language.
    static std::string ToLanguageCode();

    static bool IsAsianLanguage(std::string_view languageCode);
};

} // namespace Cindervault::Utils
