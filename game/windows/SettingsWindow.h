/*
 * Declares the settings window with its widgets, links and services. Whoever builds the window
 * hands over the widgets through SetParts and the outside addresses and version through their
 * setters; Inject then supplies the services, and Show refreshes what is displayed. The click
 * handlers work on the same profile settings that Show reads, so a change made in the window is
 * there when it opens again.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SettingsLinks.h"
#include "game/ui/TwoStateButton.h"
#include "game/ui/UIWindow.h"

#include <string>

namespace Engine
{
class IClipboard;
}
namespace Cindervault::Storages
{
class LocalizationConfigStorage;
class GeneralConfigStorage;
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
namespace Cindervault::Utils::Modules
{
class AudioModule;
class IFloatingMessageService;
} // namespace Cindervault::Utils::Modules

namespace Cindervault::UI
{

class UIManager;
class LinkOpener;

// Sound and music switches, the language and credits buttons, the one-time reward for rating the game,
// the outside links, the user id (tap to copy) and the version.
class SettingsWindow : public UIWindow
{
public:
    // Key of the general config row that holds the gold amount for rating the game.
    static constexpr const char* RateUsRewardKey = "rate_us_reward_amount";
    // This and the next key are localization keys for the two outcomes of copying the user id.
    static constexpr const char* IdCopiedKey = "floating_message_id_copied";
    static constexpr const char* CopyFailedKey = "floating_message_something_went_wrong";

    // The widgets the window drives, held as Refs that turn null when their object is gone. The
    // code that writes to a part tests it first, so a layout may leave some of them out.
    struct Parts
    {
        Engine::Ref<TwoStateButton> BtnSound;
        Engine::Ref<TwoStateButton> BtnMusic;
        Engine::Ref<Engine::Button> BtnLanguage;
        Engine::Ref<Engine::Button> BtnCredits;
        Engine::Ref<Engine::Button> BtnRate;
        Engine::Ref<Engine::Button> BtnOtherGames;
        Engine::Ref<Engine::Button> BtnPrivacyPolicy;
        Engine::Ref<Engine::Button> BtnDiscord;
        Engine::Ref<Engine::Button> BtnInstagram;
        Engine::Ref<Engine::Button> BtnFundraising;
        Engine::Ref<Engine::Button> UserIdButton;
        Engine::Ref<Engine::Button> BtnClose;
        Engine::Ref<Engine::GameObject> RateUsRewardContainer;
        Engine::Ref<Engine::Text> RateUsRewardText;
        Engine::Ref<Engine::GameObject> BtnRateNotification;
        Engine::Ref<Engine::Image> LanguageIcon;
        Engine::Ref<Engine::Text> UserIdText;
        Engine::Ref<Engine::Text> AppVersionText;
    };

    void SetParts(Parts parts);
    void SetLinks(SettingsLinks links) { _links = std::move(links); }
    // Stored without the leading "v", which is added when the text is set: "1.2" is shown as
    // "v1.2".
    void SetAppVersion(std::string version) { _appVersion = std::move(version); }

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    // Runs on each show and again whenever the language change signal arrives.
    void UpdateLanguageIcon();
    // Must run again after the reward flag changes, as the marks do not follow the profile by
    // themselves.
    void UpdateRateUsReward();
    void OnBtnSoundClick();
    void OnBtnMusicClick();
    void OnBtnLanguageClick();
    void OnBtnCreditsClick();
    void OnBtnRateUsClick();
    void OnUserIdClick();
    void OnBtnCloseClick();
    void OpenUrl(const std::string& url) const;

    const Parts& GetParts() const { return _parts; }

private:
    // Takes a pointer to a member of SettingsLinks, so one method serves all the link buttons and
    // reads the address at the moment of the tap.
    void OpenLink(std::string SettingsLinks::*link) const { OpenUrl(_links.*link); }
    void SaveProfile() const;
    std::string RateUsRewardAmount() const;
    void RefreshFixedTexts();

    Parts _parts;
    SettingsLinks _links;
    std::string _appVersion;
    // Ends the language subscription when the window is destroyed, and tells Inject whether one
    // already exists.
    Engine::ScopedSubscription _languageSubscription;

    // The services are borrowed, not owned, and are null until Inject has run. Several can stay
    // null afterwards, so new code has to test them as the existing methods do.
    GameLogic::Player::PlayerProfile* _playerProfile = nullptr;
    SaveLoadLogic::SaveLoadManager* _saveLoadManager = nullptr;
    UIManager* _uiManager = nullptr;
    Utils::Modules::IFloatingMessageService* _overlayManager = nullptr;
    Storages::LocalizationConfigStorage* _localization = nullptr;
    Storages::GeneralConfigStorage* _generalConfig = nullptr;
    Utils::Modules::AudioModule* _audioModule = nullptr;
    const Libraries::IconsLibrary* _iconsLibrary = nullptr;
    const LinkOpener* _linkOpener = nullptr;
    Engine::IClipboard* _clipboard = nullptr;
};

} // namespace Cindervault::UI
