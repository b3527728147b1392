#pragma once

#include "game/data/LocalizationDatas.h"
#include "game/data/LocalizationGlobalParametersManager.h"
#include "game/data/TableConfigStorage.h"

#include <memory>
#include <string>
#include <string_view>

namespace Cindervault::Storages
{

// The dialogue texts of every language, with the player's name put into them when fetched.
class DialogueLocalizationConfigStorage
    : public TableConfigStorage<DialogueLocalizationConfigStorage, Datas::DialogueLocalizationConfigData>
{
public:
    static constexpr std::string_view LocalizationConfigFileName = "DialogueLocalization";

    // Called once at start-up, after the profile is loaded and before any dialogue shows.
    void
    InitializeGlobalParameters(std::shared_ptr<const LocalizationGlobalParametersManager> globalParameters);

    const std::string& CurrentLanguageID() const { return _languageId; }
    void SetLanguageId(std::string languageId) { _languageId = std::move(languageId); }

    // The first row with the key, in the current language, placeholders filled; empty when there is none.
    std::string GetText(std::string_view key) const;
    std::string GetValueByLanguageId(const Datas::DialogueLocalizationConfigData* configData) const;

protected:
    std::string ResourceName() const override { return std::string(LocalizationConfigFileName); }

private:
    std::shared_ptr<const LocalizationGlobalParametersManager> _globalParameters;
    std::string _languageId = "en_US";
};

} // namespace Cindervault::Storages
