/*
 * Checks how a locale name is cut down to a language code and which environment variable decides
 * the code in use. The second test replaces the process environment for one case at a time, so it
 * relies on no other thread reading or changing the environment meanwhile.
 */
#include "engine/core/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

using namespace Engine;

TEST(SystemLanguage, LanguagePartOfLocaleNames)
{
    // Codes of two or three letters pass and come out in lower case. "C" and "POSIX" name no
    // language, and a digit, a path or a longer word gives an empty result.
    const std::map<std::string, std::string> cases = {
        {"uk_UA.UTF-8", "uk"}, {"de_DE", "de"},   {"FR_fr", "fr"},       {"ja", "ja"},   {"pt-BR", "pt"},
        {"sr@latin", "sr"},    {"fil_PH", "fil"}, {"ko_KR.eucKR", "ko"}, {"C", ""},      {"C.UTF-8", ""},
        {"POSIX", ""},         {"", ""},          {"e1_US", ""},         {"../etc", ""}, {"english_US", ""}};
    for (const auto& [name, code] : cases)
        EXPECT_EQ(SystemLanguage::FromLocaleName(name), code) << name;
}

namespace
{

// Sets the locale variables for one test and puts the originals back afterwards.
class ScopedLocaleEnvironment
{
public:
    // Unsets all four variables before applying the given ones, so settings of the machine running
    // the tests cannot leak into a case.
    ScopedLocaleEnvironment(std::map<std::string, std::string> values)
    {
        for (const char* name : Names)
        {
            const char* old = std::getenv(name);
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
            unsetenv(name);
        }
        for (const auto& [name, value] : values)
            setenv(name.c_str(), value.c_str(), 1);
    }
    // Restores only the variables listed in Names, so a case must not set any other.
    ~ScopedLocaleEnvironment()
    {
        for (const auto& [name, value] : _saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // An empty optional records that the variable was not set, which differs from set to an empty
    // string.
    std::map<std::string, std::optional<std::string>> _saved;
};

} // namespace

TEST(SystemLanguage, CodeFollowsTheEnvironmentsPriority)
{
    struct Case
    {
        std::map<std::string, std::string> Env;
        std::string Expected;
    };
    // LANGUAGE comes first and may list several codes, of which the first is taken; then LC_ALL,
    // LC_MESSAGES and LANG. A value without a language, such as "C.UTF-8", passes the choice on,
    // and "en" is the last resort.
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "it_IT.UTF-8"}}, "it"},
        {{{"LANG", "it_IT.UTF-8"}, {"LC_MESSAGES", "es_ES"}}, "es"},
        {{{"LANG", "it_IT"}, {"LC_MESSAGES", "es_ES"}, {"LC_ALL", "ko_KR"}}, "ko"},
        {{{"LANG", "it_IT"}, {"LC_ALL", "ko_KR"}, {"LANGUAGE", "uk:en"}}, "uk"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C.UTF-8"}}, "de"},
        {{{"LANG", "POSIX"}}, "en"},
    };
    for (const auto& c : cases)
    {
        ScopedLocaleEnvironment env(c.Env);
        EXPECT_EQ(SystemLanguage::Code(), c.Expected) << "expected " << c.Expected;
    }
}
