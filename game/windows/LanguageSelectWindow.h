#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/UIWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace Cindervault::Storages
{
class LocalizationConfigStorage;
class DialogueLocalizationConfigStorage;
} // namespace Cindervault::Storages
namespace Cindervault::GameLogic::Player
{
class PlayerProfile;
}
namespace Cindervault::SaveLoadLogic
{
class SaveLoadManager;
}
namespace Cindervault::Libraries
{
class IconsLibrary;
}
namespace Engine
{
class SignalBus;
}

namespace Cindervault::UI
{

class LanguageSelectWindowItem;
class LinkOpener;

// The supported languages as flags. Choosing one switches every text of the game at once and closes the
// window with its own hide: it was opened over the settings window, whose place as active window stays.
class LanguageSelectWindow : public UIWindow
{
public:
    using ItemFactory = std::function<LanguageSelectWindowItem&(Engine::GameObject& parent)>;

    struct Parts
    {
        Engine::Ref<Engine::GameObject> ItemsParent;
        ItemFactory BuildItem;
        Engine::Ref<Engine::Button> BtnHelp;
        Engine::Ref<Engine::Button> BtnClose;
    };

    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    void SetSupportedLanguageCodes(std::vector<std::string> codes)
    {
        _supportedLanguageCodes = std::move(codes);
    }
    void SetLocalizationHelpUrl(std::string url) { _localizationHelpUrl = std::move(url); }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    void OnLanguageSelect(const std::string& langCode);
    void OnBtnHelpClick();
    void OnBtnCloseClick();

    // The rows in use by the current show, in display order.
    std::vector<LanguageSelectWindowItem*> ActiveItems() const;

private:
    LanguageSelectWindowItem& TakeItem(size_t index);
    std::string SavedLanguage() const;

    Parts _parts;
    std::vector<Engine::Ref<LanguageSelectWindowItem>> _languagesPool;
    std::vector<std::string> _supportedLanguageCodes;
    std::string _localizationHelpUrl;
    const LinkOpener* _linkOpener = nullptr;

    Storages::LocalizationConfigStorage* _localization = nullptr;
    Storages::DialogueLocalizationConfigStorage* _dialogueLocalization = nullptr;
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    const Libraries::IconsLibrary* _iconsLibrary = nullptr;
};

} // namespace Cindervault::UI
