/*
 * Finds a dialogue text by key in the current language and passes it through the global parameters
 * when a manager is set.
 */
#include "game/data/DialogueLocalizationConfigStorage.h"

#include "game/data/LocalizationConfigStorage.h"

namespace Cindervault::Storages
{

void DialogueLocalizationConfigStorage::InitializeGlobalParameters(
    std::shared_ptr<const LocalizationGlobalParametersManager> globalParameters)
{
    _globalParameters = std::move(globalParameters);
}

std::string DialogueLocalizationConfigStorage::GetText(std::string_view key) const
{
    // Asking before the table is loaded gives empty text, as an unknown key does.
    if (!IsLoaded())
        return {};
    for (const auto& row : Table(LocalizationConfigFileName))
    {
        if (row.key != key)
            continue;
        // The first row with the key decides: if its text is empty, that is returned and later
        // rows are not tried.
        const std::string text = GetValueByLanguageId(&row);
        if (text.empty() || !_globalParameters)
            return text;
        return _globalParameters->TryFormat(text);
    }
    return {};
}

std::string DialogueLocalizationConfigStorage::GetValueByLanguageId(
    const Datas::DialogueLocalizationConfigData* configData) const
{
    if (!configData)
        return {};
    return LocalizationConfigStorage::Column(*configData, _languageId);
}

} // namespace Cindervault::Storages
