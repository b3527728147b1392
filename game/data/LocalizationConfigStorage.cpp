/*
 * Loads five localization tables into one dictionary and serves texts from it by key and language.
 * Loading has two stages: PrepareTables parses and merges into local data, and the Apply step it
 * returns swaps the result into the dictionary that lookups read. That dictionary is shared by all
 * instances, while the current language belongs to each object.
 */
#include "game/data/LocalizationConfigStorage.h"

#include "game/data/ConfigError.h"
#include "game/data/TableParser.h"

#include <array>
#include <memory>

namespace Cindervault::Storages
{
namespace
{

using Datas::LocalizationConfigData;

struct Dictionary
{
    std::unordered_map<std::string, LocalizationConfigData> Rows;
    bool Loaded = false;
};

// Built on first use and kept as one static object, which is why the static PrepareTables can
// reach it without an instance.
Dictionary& Texts()
{
    static Dictionary dictionary;
    return dictionary;
}

} // namespace

ConfigStorage::Prepared LocalizationConfigStorage::PrepareTables()
{
    Prepared prepared;
    try
    {
        const std::array<std::string_view, 5> names = {
            LocalizationConfigFileName, LocalizationMonstersConfigFileName, LocalizationArmorConfigFileName,
            LocalizationWeaponsConfigFileName, LocalizationOtherConfigFileName};
        std::unordered_map<std::string, LocalizationConfigData> merged;
        // Where each key came from, by views of the merged keys (the map's nodes stay where they are).
        std::unordered_map<std::string_view, std::pair<std::string_view, std::size_t>> origin;
        for (auto name : names)
        {
            const std::string path = ResourcePath(name);
            auto rows = ParseTable<LocalizationConfigData>(LoadFile(name), path, "key");
            if (!rows)
                throw ConfigError("table \"" + path + "\" is missing or empty");
            merged.reserve(merged.size() + rows->size());
            for (size_t i = 0; i < rows->size(); ++i)
            {
                LocalizationConfigData& row = (*rows)[i];
                // Inserts an empty row under a copy of the key, so row still holds its own key for
                // the error message below.
                auto [it, added] = merged.try_emplace(row.key);
                if (!added)
                {
                    const auto& [table, firstRow] = origin.at(it->first);
                    throw ConfigError("table \"" + path + "\", row " + std::to_string(i) +
                                      ", key \"key\": \"" + row.key + "\" repeats (first in table \"" +
                                      ResourcePath(table) + "\", row " + std::to_string(firstRow) + ")");
                }
                origin.emplace(it->first, std::make_pair(name, i));
                // Moved in only after the duplicate check. The map's key is a separate string, so
                // the views in origin stay valid.
                it->second = std::move(row);
            }
        }
        // The shared pointer lets copies of the Apply callable refer to one dictionary. Apply
        // moves the map out, so it is meant to run once.
        auto dictionary =
            std::make_shared<std::unordered_map<std::string, LocalizationConfigData>>(std::move(merged));
        prepared.Apply = [dictionary]
        {
            Texts().Rows = std::move(*dictionary);
            Texts().Loaded = true;
        };
    }
    catch (...)
    {
        // A failure travels as Error instead of leaving this function, and the live dictionary has
        // not been touched by then.
        prepared.Error = std::current_exception();
    }
    return prepared;
}

bool LocalizationConfigStorage::IsLoaded() const
{
    return Texts().Loaded;
}

void LocalizationConfigStorage::Unload()
{
    // Drops the texts for every instance and ends the life of any reference that Column returned
    // into the dictionary.
    Texts() = Dictionary{};
}

std::string LocalizationConfigStorage::GetText(std::string_view key) const
{
    // With the current language fr_FR, the empty id passed here makes GetValueByLanguageId use
    // _languageId, and Column returns fr_FR.
    return GetText(key, {});
}

std::string LocalizationConfigStorage::GetText(std::string_view key, std::string_view languageId) const
{
    const auto& rows = Texts().Rows;
    // An unloaded dictionary, an empty key and an unknown key all give the same empty string, so
    // callers can't tell them apart.
    if (rows.empty() || key.empty())
        return {};
    auto found = rows.find(std::string(key));
    if (found == rows.end())
        return {};
    return GetValueByLanguageId(&found->second, languageId);
}

std::string LocalizationConfigStorage::GetValueByLanguageId(const LocalizationConfigData* configData,
                                                            std::string_view languageIdOverride) const
{
    if (!configData)
        return {};
    return Column(*configData,
                  languageIdOverride.empty() ? std::string_view(_languageId) : languageIdOverride);
}

const std::string& LocalizationConfigStorage::Column(const LocalizationConfigData& row,
                                                     std::string_view languageId)
{
    // Ids are compared exactly, including case: "de_de" matches nothing and ends at en_US. A new
    // language needs a test here as well as a column.
    if (languageId == "uk_UA")
        return row.uk_UA;
    if (languageId == "fr_FR")
        return row.fr_FR;
    if (languageId == "es_ES")
        return row.es_ES;
    if (languageId == "de_DE")
        return row.de_DE;
    if (languageId == "it_IT")
        return row.it_IT;
    if (languageId == "ja_JP")
        return row.ja_JP;
    if (languageId == "ko_KR")
        return row.ko_KR;
    return row.en_US;
}

} // namespace Cindervault::Storages
