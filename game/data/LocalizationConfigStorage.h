#pragma once

#include "game/data/ConfigStorage.h"
#include "game/data/LocalizationDatas.h"
#include "game/foundation/GlobalEnums.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Cindervault::Storages
{

// The interface texts of every language, merged from five tables into one dictionary by key. Texts asked
// for before loading are empty.
class LocalizationConfigStorage : public ConfigStorage
{
public:
    static constexpr std::string_view DamageLabelShort = "label_damage_short";
    static constexpr std::string_view LocalizationConfigFileName = "Localization";
    static constexpr std::string_view LocalizationMonstersConfigFileName = "Localization_CardsMonsters";
    static constexpr std::string_view LocalizationArmorConfigFileName = "Localization_CardsArmor";
    static constexpr std::string_view LocalizationWeaponsConfigFileName = "Localization_CardsWeapons";
    static constexpr std::string_view LocalizationOtherConfigFileName = "Localization_CardsOther";
    static constexpr std::string_view DefaultLanguageId = "en_US";
    // The languages that have a column; any other id reads the en_US column.
    static constexpr std::array<std::string_view, 8> LanguageIds = {"en_US", "uk_UA", "fr_FR", "es_ES",
                                                                    "de_DE", "it_IT", "ja_JP", "ko_KR"};

    // A missing table, a row without a key or a key repeated across the five tables fails the load and keeps
    // the previous dictionary.
    Preparation Preparer() const override { return &PrepareTables; }
    bool IsLoaded() const override;
    void Unload() override;

    const std::string& CurrentLanguageID() const { return _languageId; }
    void SetLanguageId(std::string languageId) { _languageId = std::move(languageId); }

    std::string GetText(std::string_view key) const;
    // An empty languageId means the current one.
    std::string GetText(std::string_view key, std::string_view languageId) const;
    template <GlobalEnums::ReflectedEnum E> std::string GetTextByEnum(E enumValue) const
    {
        return GetText(GlobalEnums::ToLocalizationKey(enumValue));
    }
    std::string GetValueByLanguageId(const Datas::LocalizationConfigData* configData,
                                     std::string_view languageIdOverride) const;

    // The column serving a language id: the eight known ids by name, en_US for every other id. There is no
    // fallback to English for an empty column.
    static const std::string& Column(const Datas::LocalizationConfigData& row, std::string_view languageId);

private:
    static Prepared PrepareTables();
    std::string _languageId = std::string(DefaultLanguageId);
};

} // namespace Cindervault::Storages
