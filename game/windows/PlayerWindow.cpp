/*
 * Runs the hero sheet: it fills in name, class, level, experience and totals, and manages the
 * panels that appear around the window. Show subscribes to equipment and debuff signals, refreshes
 * everything and brings up the resources and inventory panels; Hide undoes this. Three flags carry
 * decisions between the two: whether the inventory panel should go away, whether the top player
 * panel should return, and whether the window is only making way for the perks or stats window.
 * OpenSubWindow sets the last two before it hides the window, and the next Show consumes the
 * reopen flag.
 */
#include "game/windows/PlayerWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/async/WhenAll.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/data/GeneralDatas.h"
#include "game/data/LocalizationConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/data/libraries/ClassImagesLibrary.h"
#include "game/foundation/BalanceConverterExtensions.h"
#include "game/foundation/signals/PlayerSignals.h"
#include "game/player/perks/PlayerPerksManager.h"
#include "game/player/perks/PlayerStatsManager.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/player/save/ProfileSaveData.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPanel.h"
#include "game/windows/PanelOrder.h"
#include "game/windows/PlayerWindowTab.h"
#include "game/windows/PlayerWindowTabController.h"

namespace Cindervault::UI
{

using GlobalEnums::PanelType;
using GlobalEnums::WindowType;
using Utils::BalanceConverterExtensions;

void PlayerWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.CloseBtn.Get(), *this, &PlayerWindow::OnCloseBtnClick);
    BindClick(_parts.PerksBtn.Get(), *this, &PlayerWindow::OnPerksBtnClick);
    BindClick(_parts.StatsBtn.Get(), *this, &PlayerWindow::OnStatsBtnClick);
}

void PlayerWindow::Inject(Engine::Container& container)
{
    _playerProfile = &container.Resolve<GameLogic::Player::PlayerProfile>();
    _levelsConfig = &container.Resolve<Storages::PlayerProfileConfigStorage>();
    _localization = &container.Resolve<Storages::LocalizationConfigStorage>();
    _uiManager = &container.Resolve<UIManager>();
    _signalBus = &container.Resolve<Engine::SignalBus>();
    // These three may be absent, and the code that uses them checks for null. The services
    // resolved above are used without a check.
    _perksManager = container.TryResolve<GameLogic::Player::PlayerPerksManager>();
    _statsManager = container.TryResolve<GameLogic::Player::PlayerStatsManager>();
    _classImagesLibrary = container.TryResolve<Libraries::ClassImagesLibrary>();
}

std::pair<float, std::string> PlayerWindow::ExpProgressOf(int level, int experience, int previousLevelExp,
                                                          int levelExp)
{
    // Experience is a running total, so the bar measures from the previous level's threshold. With
    // level 3, experience 250 and thresholds 200 and 400, the share is 50 / 200 = 0.25 and the
    // text "250/400". Level 1 starts from 0 whatever is passed in.
    const int previous = level <= 1 ? 0 : previousLevelExp;
    const int span = levelExp - previous;
    // A span of zero or less, as when no level config was found and levelExp is 0, gives a full
    // bar and avoids the division.
    const float share =
        span > 0 ? static_cast<float>(experience - previous) / static_cast<float>(span) : 1.0f;
    // The clamp affects only the bar: experience beyond the threshold still appears in full in the
    // text.
    return {std::clamp(share, 0.0f, 1.0f), std::to_string(experience) + "/" + std::to_string(levelExp)};
}

Engine::Task<void> PlayerWindow::Show(UIWindowArgsPtr args)
{
    // Both subscriptions last from Show to Hide, so a hidden sheet does no refresh work. Show
    // reads the values afresh and picks up what changed in the meantime.
    _equipmentSubscription = _signalBus->SubscribeScoped<GameEvents::PlayerEquipmentChangedSignal>(
        [this]
        {
            UpdatePlayerStats();
            RefreshShownSlots();
        });
    _debuffSubscription =
        _signalBus->SubscribeScoped<GameEvents::DebuffExpiredSignal>([this] { UpdatePlayerStats(); });
    // Has to precede UpdatePlayerImageAndLevel, which takes the experience threshold from this
    // config.
    _currentLevelConfig = _levelsConfig->GetLevelConfig(_playerProfile->Level());
    UpdatePlayerImageAndLevel();
    UpdatePlayerStats();
    UpdateButtonNotifs();
    if (_parts.TabController)
        _parts.TabController->Initialize();
    // Restores the default after OpenSubWindow switched it off, so that an ordinary close brings
    // the top player panel back.
    _isShowTopPanelOnHide = true;

    // The window may be destroyed while the shows are awaited; this reference is tested afterwards
    // before any member is used.
    Engine::Ref<PlayerWindow> self(this);
    std::vector<Engine::Task<void>> shows;
    shows.push_back(UIWindow::Show(std::move(args)));
    shows.push_back(_uiManager->ShowPanel(PanelType::TopResourcesPanel));
    if (_isPanelReopen)
    {
        // Back from the perks or stats window: the inventory panel never left.
        _isPanelReopen = false;
        BringBottomPanelToFront();
        // On this path nothing is awaited: the shows run on their own and Show ends at once.
        // _isHideBottomPanelOnHide keeps its value from the earlier Show, so the final close still
        // knows who opened the inventory panel.
        for (auto& show : shows)
            Engine::Forget(std::move(show));
        co_return;
    }
    const bool wasBottomShown = _uiManager->IsPanelActive(PanelType::BottomCardsPanel);
    // The window hides only what it opened. If the inventory panel was already up, it stays up
    // after the close.
    _isHideBottomPanelOnHide = !wasBottomShown;
    if (!wasBottomShown)
        shows.push_back(_uiManager->ShowPanel(PanelType::BottomCardsPanel));
    co_await Engine::WhenAll(std::move(shows));
    // Shown just now it lies above already, but only until the next show sorts it back by first appearance.
    if (self)
        BringBottomPanelToFront();
}

Engine::Task<void> PlayerWindow::Hide()
{
    _equipmentSubscription.Reset();
    _debuffSubscription.Reset();
    // Dropping these subscriptions ends the rule that keeps the inventory panel above this window.
    _inventoryOrder.clear();
    Engine::Forget(_uiManager->HidePanel(PanelType::TopResourcesPanel));
    // With the reopen flag set the panel stays, because the player is only moving to the perks or
    // stats window and will come back.
    if (_isHideBottomPanelOnHide && !_isPanelReopen)
        Engine::Forget(_uiManager->HidePanel(PanelType::BottomCardsPanel));
    // Copied to locals so that the code after the await does not read members of a window that may
    // be gone by then.
    const bool showTopPanel = _isShowTopPanelOnHide;
    UIManager* manager = _uiManager;
    co_await UIWindow::Hide();
    if (showTopPanel)
        Engine::Forget(manager->ShowPanel(PanelType::TopPlayerPanel));
}

void PlayerWindow::BringBottomPanelToFront()
{
    _inventoryOrder = PanelOrder::KeepAbove(*_signalBus, *_uiManager, PanelType::BottomCardsPanel, *this);
}

void PlayerWindow::RefreshShownSlots()
{
    PlayerWindowTab* tab = _parts.TabController ? _parts.TabController->CurrentTab() : nullptr;
    if (!tab)
        return;
    // Only the current tab is refreshed. Each slot updates as a separate task, so none waits for
    // another.
    for (const auto& item : tab->TabItems())
        if (item)
            Engine::Forget(item->UpdateItem());
}

void PlayerWindow::UpdatePlayerImageAndLevel()
{
    const SaveLoadLogic::ProfileSaveData* save = _playerProfile->GetProfileSaveData();
    if (_parts.PlayerName && save)
        _parts.PlayerName->SetText(save->PlayerName);
    const GlobalEnums::PlayerClassType classType = _playerProfile->Class();
    if (_parts.ClassImage && _classImagesLibrary)
    {
        if (const auto sprite = _classImagesLibrary->GetFullSizeClassImage(classType))
            _parts.ClassImage->SetSprite(*sprite);
        else
            _parts.ClassImage->SetSprite({});
    }
    if (_parts.ClassName)
        _parts.ClassName->SetText(_localization->GetTextByEnum(classType));
    const int level = _playerProfile->Level();
    if (_parts.LevelText)
        _parts.LevelText->SetText(std::to_string(level));
    // Level 1 has no level before it, so the lookup of level 0 is skipped and the threshold counts
    // as 0.
    const auto* previous = level > 1 ? _levelsConfig->GetLevelConfig(level - 1) : nullptr;
    const int experience = save ? save->ExpAmount : 0;
    const int levelExp = _currentLevelConfig ? _currentLevelConfig->exp : 0;
    const auto [share, text] = ExpProgressOf(level, experience, previous ? previous->exp : 0, levelExp);
    _expProgress = share;
    if (_parts.ExpFill)
        _parts.ExpFill->SetFillAmount(share);
    if (_parts.ExpProgressText)
        _parts.ExpProgressText->SetText(text);
}

void PlayerWindow::UpdatePlayerStats()
{
    // The order must match the Stat enum, because the loop uses one index for both the values and
    // the labels. A new stat needs an entry at the same place in both.
    const std::array<std::string, StatCount> values{
        _playerProfile->GetPlayerGeneralHp(), _playerProfile->GetPlayerGeneralAtk(),
        _playerProfile->GetPlayerGeneralDef(), _playerProfile->GetPlayerGeneralMp(),
        _playerProfile->GetPlayerGeneralEp()};
    for (int stat = 0; stat < StatCount; ++stat)
        if (_parts.Stats[stat])
            _parts.Stats[stat]->SetText(
                BalanceConverterExtensions::RoundNumberWithPrefix(values[stat], "0.##"));
}

void PlayerWindow::UpdateButtonNotifs()
{
    // Without the manager the marker is switched off, not left as it was.
    if (_parts.PerksNotification)
        _parts.PerksNotification->SetActive(_perksManager && _perksManager->HasPerkToUnlock());
    if (_parts.StatsNotification)
        _parts.StatsNotification->SetActive(_statsManager && _statsManager->CanUpgradeAnyStat());
}

void PlayerWindow::OnCloseBtnClick()
{
    Engine::Forget(_uiManager->HideWindow(WindowType::PlayerWindow));
}

Engine::Task<void> PlayerWindow::OpenSubWindow(GlobalEnums::WindowType windowType)
{
    // Both flags are set before the hide, because Hide reads them to leave the inventory panel up
    // and the top player panel down.
    _isShowTopPanelOnHide = false;
    _isPanelReopen = true;
    UIManager* manager = _uiManager;
    co_await manager->HideWindow(WindowType::PlayerWindow);
    Engine::Forget(manager->ShowWindowWithPanelsHide(windowType, nullptr, true));
}

Engine::Task<void> PlayerWindow::OnPerksBtnClick()
{
    return OpenSubWindow(WindowType::PlayerPerksWindow);
}

Engine::Task<void> PlayerWindow::OnStatsBtnClick()
{
    return OpenSubWindow(WindowType::PlayerStatsWindow);
}

} // namespace Cindervault::UI
