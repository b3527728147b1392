#include "game/windows/SettingsWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/data/GeneralConfigStorage.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/libraries/IconsLibrary.h"
#include "game/foundation/modules/AudioModule.h"
#include "game/foundation/modules/IFloatingMessageService.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/player/saveload/SaveLoadManager.h"
#include "game/ui/UIManager.h"

namespace Cindervault::UI
{

using GlobalEnums::WindowType;

void SettingsWindow::Bind(Engine::Button* button, void (SettingsWindow::*handler)())
{
    if (!button)
        return;
    Engine::Ref<SettingsWindow> self(this);
    button->OnClick.AddListener(
        [self, handler]
        {
            if (self)
                (self.Get()->*handler)();
        });
}

void SettingsWindow::SetView(const View& view)
{
    _view = view;
    Engine::Ref<SettingsWindow> self(this);
    if (view.BtnSound)
        view.BtnSound->OnClick.AddListener(
            [self]
            {
                if (self)
                    self->OnBtnSoundClick();
            });
    if (view.BtnMusic)
        view.BtnMusic->OnClick.AddListener(
            [self]
            {
                if (self)
                    self->OnBtnMusicClick();
            });
    Bind(view.BtnLanguage, &SettingsWindow::OnBtnLanguageClick);
    Bind(view.BtnCredits, &SettingsWindow::OnBtnCreditsClick);
    Bind(view.BtnRate, &SettingsWindow::OnBtnRateUsClick);
    Bind(view.UserIdButton, &SettingsWindow::OnUserIdClick);
    auto link = [&](Engine::Button* button, std::string SettingsLinks::*address)
    {
        if (button)
            button->OnClick.AddListener(
                [self, address]
                {
                    if (self)
                        self->OpenLink(address);
                });
    };
    link(view.BtnOtherGames, &SettingsLinks::OtherGamesUrl);
    link(view.BtnPrivacyPolicy, &SettingsLinks::PrivacyPolicyUrl);
    link(view.BtnDiscord, &SettingsLinks::DiscordUrl);
    link(view.BtnInstagram, &SettingsLinks::InstagramUrl);
    link(view.BtnFundraising, &SettingsLinks::FundraisingUrl);
    if (view.BtnClose)
        view.BtnClose->OnClick.AddListener(
            [self]
            {
                if (!self)
                    return;
                if (self->_uiManager)
                    Engine::Forget(self->_uiManager->HideWindow(WindowType::SettingsWindow));
                else
                    Engine::Forget(self->Hide());
            });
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
    Engine::SignalBus* bus = container.TryResolve<Engine::SignalBus>();
    if (bus && !_languageSubscription.IsActive())
    {
        Engine::Ref<SettingsWindow> self(this);
        _languageSubscription = bus->SubscribeScoped<GameEvents::LanguageChangedSignal>(
            [self](const GameEvents::LanguageChangedSignal&)
            {
                if (self)
                    self->UpdateLanguageIcon();
            });
    }
    RefreshFixedTexts();
}

void SettingsWindow::RefreshFixedTexts()
{
    if (_view.UserIdText && _playerProfile && _playerProfile->GetProfileSaveData())
        _view.UserIdText->SetText(_playerProfile->GetProfileSaveData()->UserID);
    if (_view.AppVersionText)
        _view.AppVersionText->SetText("v" + _appVersion);
}

Engine::Task<void> SettingsWindow::Show(UIWindowArgsPtr args)
{
    if (_playerProfile && _playerProfile->GetProfileSaveData())
    {
        const auto& settings = _playerProfile->SettingsSaveData();
        if (_view.BtnSound)
            _view.BtnSound->Setup(settings.IsSoundOn, true);
        if (_view.BtnMusic)
            _view.BtnMusic->Setup(settings.IsMusicOn, true);
    }
    RefreshFixedTexts();
    UpdateLanguageIcon();
    UpdateRateUsReward();
    co_await UIWindow::Show(std::move(args));
}

void SettingsWindow::UpdateLanguageIcon()
{
    if (!_view.LanguageIcon || !_iconsLibrary || !_playerProfile || !_playerProfile->GetProfileSaveData())
        return;
    if (auto flag = _iconsLibrary->CountryFlagsIcons.Get(_playerProfile->SettingsSaveData().Language))
        _view.LanguageIcon->SetSprite(*flag);
}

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
    const bool isPending = _playerProfile && _playerProfile->GetProfileSaveData() &&
                           !_playerProfile->SettingsSaveData().IsRateRewardReceived;
    if (_view.RateUsRewardContainer)
        _view.RateUsRewardContainer->SetActive(isPending);
    if (_view.BtnRateNotification)
        _view.BtnRateNotification->SetActive(isPending);
    if (_view.RateUsRewardText)
        _view.RateUsRewardText->SetText(RateUsRewardAmount());
}

void SettingsWindow::SaveProfile() const
{
    if (_saveLoadManager)
        _saveLoadManager->SavePlayer(false);
}

void SettingsWindow::OnBtnSoundClick()
{
    if (!_view.BtnSound || !_playerProfile || !_playerProfile->GetProfileSaveData())
        return;
    const bool isOn = _view.BtnSound->IsEnabled();
    _playerProfile->SettingsSaveData().IsSoundOn = isOn;
    if (_audioModule)
        _audioModule->ToggleSound(isOn);
    SaveProfile();
}

void SettingsWindow::OnBtnMusicClick()
{
    if (!_view.BtnMusic || !_playerProfile || !_playerProfile->GetProfileSaveData())
        return;
    const bool isOn = _view.BtnMusic->IsEnabled();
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
    SaveProfile();
    UpdateRateUsReward();
}

void SettingsWindow::OnUserIdClick()
{
    if (!_playerProfile || !_playerProfile->GetProfileSaveData())
        return;
    if (_clipboard)
        _clipboard(_playerProfile->GetProfileSaveData()->UserID);
    if (_overlayManager)
        _overlayManager->ShowFloatingMessage(_localization ? _localization->GetText(IdCopiedKey)
                                                           : IdCopiedKey);
}

void SettingsWindow::OpenUrl(const std::string& url) const
{
    CreditsWindow::OpenUrl(_urlOpener, url);
}

} // namespace Cindervault::UI
