#pragma once

#include "game/foundation/pools/PoolInstantiateCommand.h"
#include "game/ui/SettingsLinks.h"
#include "game/ui/UiSceneSettings.h"

#include <string>
#include <vector>

namespace Engine
{
class AssetCatalog;
}

namespace Cindervault::UI
{

// The object trees of the settings window and the two small windows it opens: language flags and credits.
class MenuWindowsTemplates
{
public:
    struct Options
    {
        SettingsLinks Links;
        // Display order of the flags; the text tables' eight languages unless the scene data says otherwise.
        std::vector<std::string> SupportedLanguageCodes;
        std::string AppVersion;
    };

    static constexpr const char* CheckIcon = "icon_ui_check";
    static constexpr const char* CloseTextKey = "btn_close";
    static constexpr const char* SettingsTitleKey = "label_settings_title";
    static constexpr const char* LanguageTitleKey = "label_language_title";
    static constexpr const char* CreditsTitleKey = "label_credits_title";
    static constexpr const char* CreditsTextKey = "label_credits_text";

    static std::vector<std::string> DefaultLanguageCodes();

    static Utils::ObjectTemplate LanguageSelectWindow(Engine::AssetCatalog* catalog,
                                                      const UiAnimationSettings& animations, Options options);
    static Utils::ObjectTemplate SettingsWindow(Engine::AssetCatalog* catalog,
                                                const UiAnimationSettings& animations, Options options);
    static Utils::ObjectTemplate CreditsWindow(Engine::AssetCatalog* catalog,
                                               const UiAnimationSettings& animations, Options options);

    // Under the keys the scene data gives the window types; keys the catalog already holds are kept.
    static void Register(Engine::AssetCatalog& catalog, const UiSceneSettings& settings, Options options);
};

} // namespace Cindervault::UI
