/*
 * Runs the settings window: it shows the profile's stored settings and turns each tap into a
 * change, a link or another window. SetParts binds the buttons, Inject collects the services, and
 * Show copies the profile's state into the parts before the base window appears. The sound and
 * music handlers update the profile, then the audio module, then save. The profile, its save data
 * and many services may be absent, so the methods check for them and skip the work that depends on
 * them.
 */
#include "game/windows/SettingsWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/services/IClipboard.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

using GlobalEnums::WindowType;

void SettingsWindow::SetParts(Parts parts)
{
    // The parts are stored before anything is bound, because the bindings below read the buttons
    // from _parts and not from the moved argument.
    _parts = std::move(parts);
    // The switches report after they have toggled themselves.
    BindClick(_parts.BtnSound.Get(), *this, &SettingsWindow::OnBtnSoundClick);
    BindClick(_parts.BtnMusic.Get(), *this, &SettingsWindow::OnBtnMusicClick);
    BindClick(_parts.BtnLanguage.Get(), *this, &SettingsWindow::OnBtnLanguageClick);
    BindClick(_parts.BtnCredits.Get(), *this, &SettingsWindow::OnBtnCreditsClick);
    BindClick(_parts.BtnRate.Get(), *this, &SettingsWindow::OnBtnRateUsClick);
    BindClick(_parts.UserIdButton.Get(), *this, &SettingsWindow::OnUserIdClick);
    // The helper captures which field of the links to read, not its text. The address is looked up
    // at the tap, so SetLinks may be called after SetParts and a later change of links still takes
    // effect.
    auto link = [this](const Engine::Ref<Engine::Button>& button, std::string SettingsLinks::*address)
    { BindClick(button.Get(), *this, [address](SettingsWindow& window) { window.OpenLink(address); }); };
    link(_parts.BtnOtherGames, &SettingsLinks::OtherGamesUrl);
    link(_parts.BtnPrivacyPolicy, &SettingsLinks::PrivacyPolicyUrl);
    link(_parts.BtnDiscord, &SettingsLinks::DiscordUrl);
    link(_parts.BtnInstagram, &SettingsLinks::InstagramUrl);
    link(_parts.BtnFundraising, &SettingsLinks::FundraisingUrl);
    BindClick(_parts.BtnClose.Get(), *this, &SettingsWindow::OnBtnCloseClick);
}

void SettingsWindow::OnBtnCloseClick()
{
    // The manager hides the window by its type; without a manager the window hides itself. Both
    // are coroutines started from a plain click handler, so Forget lets them run with nobody
    // waiting.
    if (_uiManager)
        Engine::Forget(_uiManager->HideWindow(WindowType::SettingsWindow));
    else
        Engine::Forget(Hide());
}

void SettingsWindow::Inject(Engine::Container& container)
{
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _saveLoadManager = container.TryResolve<SaveLoadLogic::SaveLoadManager>();
    _uiManager = container.TryResolve<UIManager>();
    _overlayManager = container.TryResolve<Utils::Modules::IFloatingMessageService>();
    _localization = container.TryResolve<Storages::LocalizationConfigStorage>();
    _generalConfig = container.TryResolve<Storages::GeneralConfigStorage>();
    _audioModule = container.TryResolve<Utils::Modules::AudioModule>();
    _iconsLibrary = container.TryResolve<Libraries::IconsLibrary>();
    // These two are resolved as required services, while the ones above may come back null and are
    // tested where they are used.
    _linkOpener = &container.Resolve<LinkOpener>();
    _clipboard = &container.Resolve<Engine::IClipboard>();
    Engine::SignalBus* bus = container.TryResolve<Engine::SignalBus>();
    // The check on the active subscription keeps a repeated Inject from listening twice.
    if (bus && !_languageSubscription.IsActive())
    {
        // The handler holds a Ref and tests it, so a signal that arrives after the window is
        // destroyed does nothing. The window need not be open for its flag to follow a language
        // change.
        Engine::Ref<SettingsWindow> self(this);
        _languageSubscription = bus->SubscribeScoped<GameEvents::LanguageChangedSignal>(
            [self](const GameEvents::LanguageChangedSignal&)
            {
                if (self)
                    self->UpdateLanguageIcon();
            });
    }
    // Filled here and again in Show, so a version or user id that became known after injection is
    // still picked up.
    RefreshFixedTexts();
}

void SettingsWindow::RefreshFixedTexts()
{
    if (_parts.UserIdText && _playerProfile && _playerProfile->GetProfileSaveData())
        _parts.UserIdText->SetText(_playerProfile->GetProfileSaveData()->UserID);
    if (_parts.AppVersionText)
        _parts.AppVersionText->SetText("v" + _appVersion);
}

Engine::Task<void> SettingsWindow::Show(UIWindowArgsPtr args)
{
    // The switches take their positions from the profile before the base Show runs, so the window
    // opens with the stored state. Without save data they keep the state they had.
    if (_playerProfile && _playerProfile->GetProfileSaveData())
    {
        const auto& settings = _playerProfile->SettingsSaveData();
        if (_parts.BtnSound)
            _parts.BtnSound->Setup(settings.IsSoundOn, true);
        if (_parts.BtnMusic)
            _parts.BtnMusic->Setup(settings.IsMusicOn, true);
    }
    RefreshFixedTexts();
    UpdateLanguageIcon();
    UpdateRateUsReward();
    co_await UIWindow::Show(std::move(args));
}

void SettingsWindow::UpdateLanguageIcon()
{
    if (!_parts.LanguageIcon || !_iconsLibrary || !_playerProfile || !_playerProfile->GetProfileSaveData())
        return;
    // A language without an icon leaves the current flag in place.
    if (auto flag = _iconsLibrary->CountryFlagsIcons.Get(_playerProfile->SettingsSaveData().Language))
        _parts.LanguageIcon->SetSprite(*flag);
}

// Reads the reward from the general config as text. A missing row is logged and gives an empty
// string, which the rate button takes as nothing to pay and the label shows as blank.
std::string SettingsWindow::RateUsRewardAmount() const
{
    const auto* row = _generalConfig ? _generalConfig->GetConfig(RateUsRewardKey) : nullptr;
    if (!row)
    {
        Engine::Log::Error("[SettingsWindow] General has no \"{}\" row", RateUsRewardKey);
        return {};
    }
    return row->value;
}

void SettingsWindow::UpdateRateUsReward()
{
    // Without a profile or its save data the reward counts as not pending, so both the reward
    // block and the notification mark are hidden.
    const bool isPending = _playerProfile && _playerProfile->GetProfileSaveData() &&
                           !_playerProfile->SettingsSaveData().IsRateRewardReceived;
    if (_parts.RateUsRewardContainer)
        _parts.RateUsRewardContainer->SetActive(isPending);
    if (_parts.BtnRateNotification)
        _parts.BtnRateNotification->SetActive(isPending);
    if (_parts.RateUsRewardText)
        _parts.RateUsRewardText->SetText(RateUsRewardAmount());
}

void SettingsWindow::SaveProfile() const
{
    // The false here asks for an ordinary save, unlike the true that a paid crystal pack passes to
    // be written even while saving is switched off.
    if (_saveLoadManager)
        _saveLoadManager->SavePlayer(false);
}

void SettingsWindow::OnBtnSoundClick()
{
    if (!_parts.BtnSound || !_playerProfile || !_playerProfile->GetProfileSaveData())
        return;
    // The switch has already toggled, so its state is the new value and must not be inverted. With
    // sound on, a tap leaves IsEnabled false, and false goes to both the profile and the audio
    // module.
    const bool isOn = _parts.BtnSound->IsEnabled();
    _playerProfile->SettingsSaveData().IsSoundOn = isOn;
    if (_audioModule)
        _audioModule->ToggleSound(isOn);
    SaveProfile();
}

void SettingsWindow::OnBtnMusicClick()
{
    if (!_parts.BtnMusic || !_playerProfile || !_playerProfile->GetProfileSaveData())
        return;
    // Works as the sound switch does: the state read here is the one after the tap.
    const bool isOn = _parts.BtnMusic->IsEnabled();
    _playerProfile->SettingsSaveData().IsMusicOn = isOn;
    if (_audioModule)
        _audioModule->ToggleMusic(isOn);
    SaveProfile();
}

void SettingsWindow::OnBtnLanguageClick()
{
    if (_uiManager)
        Engine::Forget(_uiManager->ShowWindow(WindowType::LanguageSelectWindow, nullptr, true));
}

void SettingsWindow::OnBtnCreditsClick()
{
    if (_uiManager)
        Engine::Forget(_uiManager->ShowWindow(WindowType::CreditsWindow, nullptr, true));
}

void SettingsWindow::OnBtnRateUsClick()
{
    // Pays once per profile. With an amount of "100" and the flag unset, 100 gold is added and the
    // flag set; the next tap finds the flag true and goes straight to the link.
    if (_playerProfile && _playerProfile->GetProfileSaveData() &&
        !_playerProfile->SettingsSaveData().IsRateRewardReceived)
    {
        const std::string amount = RateUsRewardAmount();
        // Without a configured amount nothing is paid, so the reward stays to be claimed once it is fixed.
        if (!amount.empty())
        {
            _playerProfile->ChangeResource(GlobalEnums::ResourceType::Gold, amount, true);
            _playerProfile->SettingsSaveData().IsRateRewardReceived = true;
        }
    }
    OpenUrl(_links.AppUrl);
    // Saving comes after both the gold and the flag have changed, so the two are stored together.
    // The refresh below then hides the reward marks.
    SaveProfile();
    UpdateRateUsReward();
}

void SettingsWindow::OnUserIdClick()
{
    if (!_playerProfile || !_playerProfile->GetProfileSaveData())
        return;
    // A copy the device refused must not be reported as done: the player would paste something else.
    const bool isCopied = _clipboard && _clipboard->SetText(_playerProfile->GetProfileSaveData()->UserID);
    const char* key = isCopied ? IdCopiedKey : CopyFailedKey;
    // Without localization the raw key is shown, so the player still gets an answer to the tap.
    if (_overlayManager)
        _overlayManager->ShowFloatingMessage(_localization ? _localization->GetText(key) : key);
}

void SettingsWindow::OpenUrl(const std::string& url) const
{
    if (_linkOpener)
        _linkOpener->Open(url);
}

} // namespace Cindervault::UI
