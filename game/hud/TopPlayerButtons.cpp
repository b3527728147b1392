/*
 * Connects the top panel's buttons to windows and keeps their notification dots current. Inject
 * collects the managers, the first OnEnable after it binds the clicks and one signal, and
 * OnPanelShow recomputes the dots each time the panel appears. The hide button runs the other way:
 * it hides itself, asks the UI manager to hide the panel and tells listeners through a signal.
 * Buttons and dots are looked up by type, and a missing one is skipped when its state is set.
 */
#include "game/hud/TopPlayerButtons.h"

#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/PrefsNames.h"
#include "game/foundation/signals/QuestSignals.h"
#include "game/foundation/signals/UISignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/quests/QuestManager.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/ShopWindowArgs.h"

#include <memory>

namespace Cindervault::UI
{

using GlobalEnums::PanelType;
using GlobalEnums::WindowType;

void TopPlayerButtons::Inject(Engine::Container& container)
{
    _uiManager = &container.Resolve<UIManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    _questManager = &container.Resolve<GameLogic::Player::QuestManager>();
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _prefs = &container.Resolve<Engine::Prefs>();
}

void TopPlayerButtons::OnEnable()
{
    // Binding happens once, since a second pass at a later enable would subscribe to the signal
    // again. An enable before Inject leaves the flag unset, so the next one can still do the work.
    if (_isActivated || !_uiManager)
        return;
    _isActivated = true;
    BindClick(GetButton(TopPlayerPanelButtonType::Diary), *this,
              [](TopPlayerButtons& self)
              { Engine::Forget(self._uiManager->ShowWindow(WindowType::DiaryWindow, nullptr, true)); });
    BindClick(GetButton(TopPlayerPanelButtonType::Shop), *this,
              [](TopPlayerButtons& self)
              {
                  Engine::Forget(self._uiManager->ShowWindow(
                      WindowType::ShopWindow, std::make_shared<ShopWindowArgs>(ShopWindowScrollTarget::None),
                      true));
              });
    BindClick(GetButton(TopPlayerPanelButtonType::Settings), *this,
              [](TopPlayerButtons& self) {
                  Engine::Forget(
                      self._uiManager->ShowWindowWithPanelsHide(WindowType::SettingsWindow, nullptr, true));
              });
    BindClick(_parts.HidePanelButton.Get(), *this, &TopPlayerButtons::OnHideClicked);
    // A claim can clear the last unclaimed quest while the panel is open, so the diary dot cannot
    // wait for the next show.
    _subscriptions.Add(
        _signalBus->SubscribeScoped<GameEvents::QuestClaimedSignal>([this] { RefreshDiaryDot(); }));
}

void TopPlayerButtons::OnDestroy()
{
    // The handler captures this, so it has to be gone before the object is.
    _subscriptions.Clear();
}

Engine::Button* TopPlayerButtons::GetButton(TopPlayerPanelButtonType type) const
{
    // Uses find because operator[] would add an empty entry for a type without a button, and does
    // not compile in a const method.
    const auto it = _parts.Buttons.find(type);
    return it != _parts.Buttons.end() ? it->second.Get() : nullptr;
}

Engine::GameObject* TopPlayerButtons::Notification(TopPlayerPanelButtonType type) const
{
    const auto it = _parts.Notifications.find(type);
    return it != _parts.Notifications.end() ? it->second.Get() : nullptr;
}

void TopPlayerButtons::ChangeInteractable(const std::vector<TopPlayerPanelButtonType>& buttons,
                                          bool isInteractable)
{
    for (auto type : buttons)
        if (auto* button = GetButton(type))
            button->SetInteractable(isInteractable);
}

void TopPlayerButtons::SetPanelHideButtonVisible(bool isVisible)
{
    if (auto* button = _parts.HidePanelButton.Get())
        button->Object().SetActive(isVisible);
}

void TopPlayerButtons::OnPanelShow()
{
    // The diary dot also follows claims, but the two dots below change only here, so news about
    // them appears at the next show.
    RefreshDiaryDot();
    // Lit while the rate reward has not been received. The save data is tested first, as the
    // settings are read from the profile only when it exists.
    SetDot(TopPlayerPanelButtonType::Settings, _playerProfile && _playerProfile->GetProfileSaveData() &&
                                                   !_playerProfile->SettingsSaveData().IsRateRewardReceived);
    // A missing entry reads as 0, so the dot is lit until a nonzero value is stored.
    SetDot(TopPlayerPanelButtonType::Shop,
           _prefs && _prefs->GetInt(Utils::PrefsNames::ShopAdChestWatched, 0) == 0);
}

void TopPlayerButtons::RefreshDiaryDot()
{
    SetDot(TopPlayerPanelButtonType::Diary, _questManager && _questManager->HasUnclaimedQuests());
}

void TopPlayerButtons::SetDot(TopPlayerPanelButtonType type, bool isShown)
{
    if (auto* dot = Notification(type))
        dot->SetActive(isShown);
}

void TopPlayerButtons::OnHideClicked()
{
    // Goes first, so the button is out of reach while the panel is still hiding.
    SetPanelHideButtonVisible(false);
    Engine::Forget(_uiManager->HidePanel(PanelType::TopPlayerPanel));
    // The hide task is not awaited, so listeners may get this before the panel has gone.
    _signalBus->Fire(GameEvents::HidePanelButtonPressedSignal(PanelType::TopPlayerPanel));
}

} // namespace Cindervault::UI
