#pragma once

#include <string>

namespace Cindervault::Storages::Datas
{

// One text in every language, side by side.
struct LocalizationConfigData
{
    std::string key;
    std::string en_US;
    std::string uk_UA;
    std::string fr_FR;
    std::string es_ES;
    std::string de_DE;
    std::string it_IT;
    std::string ja_JP;
    std::string ko_KR;
};

struct DialogueLocalizationConfigData : LocalizationConfigData
{
};

} // namespace Cindervault::Storages::Datas
