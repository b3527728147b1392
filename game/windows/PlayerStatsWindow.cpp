#include "game/windows/PlayerStatsWindow.h"

#include "engine/async/Awaiters.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/foundation/signals/ServiceSignals.h"
#include "game/player/profile/PlayerProfile.h"
#include "game/ui/UIManager.h"
#include "game/windows/PlayerStatItem.h"

namespace Cindervault::UI
{

void PlayerStatsWindow::SetView(Engine::Text& levelPointsText, Engine::ScrollRect& statItemsScroll,
                                Engine::GameObject& statItemsContainer, Engine::Button& btnClose,
                                RowFactory rowFactory)
{
    _levelPointsText = &levelPointsText;
    _statItemsScroll = &statItemsScroll;
    _statItemsContainer = &statItemsContainer;
    _btnClose = &btnClose;
    _rowFactory = std::move(rowFactory);
    btnClose.OnClick.AddListener([this] { Engine::Forget(OnCloseBtnClick()); });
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
    if (_statItemsScroll)
    {
        _statItemsScroll->SetVertical(false);
        if (Engine::RectTransform* content = _statItemsScroll->Content())
            content->SetAnchoredPosition({0, 0});
    }
    co_await UIWindow::Show(std::move(args));
    if (_statItemsScroll)
        _statItemsScroll->SetVertical(true);
}

void PlayerStatsWindow::UpdateLevelPointsText()
{
    if (!_levelPointsText)
        return;
    const auto* save = _playerProfile ? _playerProfile->GetProfileSaveData() : nullptr;
    _levelPointsText->SetText(std::to_string(save ? save->LevelPoints : 0));
}

void PlayerStatsWindow::UpdateStats()
{
    if (_isInitialized)
        return;
    _isInitialized = true;
    for (auto& row : _statItemsPool)
        if (row)
            row->Object().SetActive(false);

    auto* save = _playerProfile ? _playerProfile->GetProfileSaveData() : nullptr;
    if (!save || !save->StatsSaveDatas || !_rowFactory || !_statItemsContainer)
        return;
    size_t index = 0;
    for (const auto& stat : *save->StatsSaveDatas)
    {
        PlayerStatItem* row = &TakeRow(index++);
        row->Setup(stat.StatType, stat.Level, [this] { UpdateLevelPointsText(); });
    }
}

PlayerStatItem& PlayerStatsWindow::TakeRow(size_t index)
{
    while (_statItemsPool.size() <= index)
    {
        PlayerStatItem& created = _rowFactory(*_statItemsContainer);
        if (_container)
            Installers::SceneInjector::InjectTree(*_container, created.Object());
        _statItemsPool.emplace_back(&created);
    }
    PlayerStatItem& row = *_statItemsPool[index];
    row.Object().SetActive(true);
    return row;
}

std::vector<PlayerStatItem*> PlayerStatsWindow::ActiveRows() const
{
    std::vector<PlayerStatItem*> rows;
    for (const auto& row : _statItemsPool)
        if (row && row->Object().ActiveSelf())
            rows.push_back(row.Get());
    return rows;
}

Engine::Task<void> PlayerStatsWindow::OnCloseBtnClick()
{
    if (!_uiManager)
        co_return;
    co_await _uiManager->HideWindow(GlobalEnums::WindowType::PlayerStatsWindow);
    Engine::Forget(_uiManager->ShowWindow(GlobalEnums::WindowType::PlayerWindow, nullptr, true));
}

} // namespace Cindervault::UI
