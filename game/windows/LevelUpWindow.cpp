/*
 * Shows the new level and pays out its rewards in one pass. ShowWith looks up the level's row,
 * writes the number, then configures and claims one reward view per usable drop row before it
 * awaits the base show. Inject has to run first, because without the profile storage ShowWith
 * stops before showing anything.
 */
#include "game/windows/LevelUpWindow.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/data/DropConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"
#include "game/windows/LevelUpWindowReward.h"

#include <string>

namespace Cindervault::UI
{

void LevelUpWindow::SetParts(Parts parts)
{
    _parts = std::move(parts);
    BindClick(_parts.CloseBtn.Get(), *this, &LevelUpWindow::OnCloseClicked);
}

void LevelUpWindow::Inject(Engine::Container& container)
{
    _container = &container;
    _playerProfileConfig = container.TryResolve<Storages::PlayerProfileConfigStorage>();
    _dropConfigStorage = container.TryResolve<Storages::DropConfigStorage>();
    _uiManager = container.TryResolve<UIManager>();
}

void LevelUpWindow::ReportWrongArgs(const IUIWindowArgs*) const
{
    Engine::Log::Error(WrongArgsMessage);
}

Engine::Task<void> LevelUpWindow::ShowWith(const LevelUpWindowArgs& args)
{
    const auto* levelConfig =
        _playerProfileConfig ? _playerProfileConfig->GetLevelConfig(args.NewLevel) : nullptr;
    if (!levelConfig)
    {
        // Without the level's row there is nothing true to announce; the window stays hidden.
        Engine::Log::Error("[LevelUpWindow] No level row for level {0}", args.NewLevel);
        co_return;
    }
    if (_parts.NewLevelText)
        _parts.NewLevelText->SetText(std::to_string(args.NewLevel));

    // Views left from an earlier show are hidden first, as this level may need fewer.
    _parts.Rewards.HideAll();
    if (_dropConfigStorage)
    {
        size_t index = 0;
        for (const auto& row : _dropConfigStorage->GetDropById(levelConfig->reward_drop_id))
        {
            if (!row.drop_details)
                continue;
            // The index moves on only for rows with details, so skipped rows leave no gap:
            // details, none, details use views 0 and 1.
            LevelUpWindowReward* reward = _parts.Rewards.Take(index++, _container);
            if (!reward)
                break;
            reward->Configure(*row.drop_details);
            // Configure must come first: it draws the amount that the claim then pays.
            reward->ClaimReward();
        }
    }
    co_await ShowBase();
}

void LevelUpWindow::OnCloseClicked()
{
    if (_uiManager)
        Engine::Forget(_uiManager->HideActiveWindow());
}

} // namespace Cindervault::UI
