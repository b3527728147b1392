/*
 * Fills the stats window with one row per saved stat and keeps the count of unspent level points
 * current. Each Show rewrites the points, but the rows are filled only while _isInitialized is
 * false, so reopening the window keeps them. A language change clears that flag and the next Show
 * fills the rows again. Closing leads back to the player window.
 */
#include "game/windows/PlayerStatsWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"
#include "game/windows/PlayerStatItem.h"

namespace Cindervault::UI
{

void PlayerStatsWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.BtnClose.Get(), *this, &PlayerStatsWindow::OnCloseBtnClick);
}

void PlayerStatsWindow::Inject(Engine::Container& container)
{
    _container = &container;
    _playerProfile = container.TryResolve<GameLogic::Player::PlayerProfile>();
    _uiManager = container.TryResolve<UIManager>();
    _signalBus = container.TryResolve<Engine::SignalBus>();
    // Names and labels are read when a row is set up, so a new language needs the rows built anew.
    if (_signalBus && !_languageSubscription.IsActive())
        _languageSubscription = _signalBus->SubscribeScoped<GameEvents::LanguageChangedSignal>(
            [this] { DiscardInitialization(); });
}

Engine::Task<void> PlayerStatsWindow::Show(UIWindowArgsPtr args)
{
    UpdateLevelPointsText();
    UpdateStats();
    co_await Engine::NextFrame();
    if (_parts.StatItemsScroll)
    {
        // Scrolling stays off from here until the base Show has finished, so a drag cannot move
        // the list away from the top position set below.
        _parts.StatItemsScroll->SetVertical(false);
        if (Engine::RectTransform* content = _parts.StatItemsScroll->Content())
            content->SetAnchoredPosition({0, 0});
    }
    co_await UIWindow::Show(std::move(args));
    if (_parts.StatItemsScroll)
        _parts.StatItemsScroll->SetVertical(true);
}

void PlayerStatsWindow::UpdateLevelPointsText()
{
    if (!_parts.LevelPointsText)
        return;
    const auto* save = _playerProfile ? _playerProfile->GetProfileSaveData() : nullptr;
    // Without a profile or save the label reads 0 instead of keeping an old number.
    _parts.LevelPointsText->SetText(std::to_string(save ? save->LevelPoints : 0));
}

void PlayerStatsWindow::UpdateStats()
{
    if (_isInitialized)
        return;
    _isInitialized = true;
    // Rows left from an earlier fill are hidden first, so a shorter stat list leaves no stale rows
    // behind.
    _parts.StatItems.HideAll();

    auto* save = _playerProfile ? _playerProfile->GetProfileSaveData() : nullptr;
    if (!save || !save->StatsSaveDatas)
        return;
    size_t index = 0;
    // Rows follow the order of the save data. The callback lets a row refresh the points label
    // after an upgrade.
    for (const auto& stat : *save->StatsSaveDatas)
        if (PlayerStatItem* row = _parts.StatItems.Take(index++, _container))
            row->Setup(stat.StatType, stat.Level, [this] { UpdateLevelPointsText(); });
}

Engine::Task<void> PlayerStatsWindow::OnCloseBtnClick()
{
    if (!_uiManager)
        co_return;
    // The hide is awaited before the player window is requested, so the two requests run in
    // sequence.
    co_await _uiManager->HideWindow(GlobalEnums::WindowType::PlayerStatsWindow);
    Engine::Forget(_uiManager->ShowWindow(GlobalEnums::WindowType::PlayerWindow, nullptr, true));
}

} // namespace Cindervault::UI
