#include "game/windows/LevelUpWindow.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/data/DropConfigStorage.h"
#include "game/data/PlayerProfileConfigStorage.h"
#include "game/foundation/injection/SceneInjector.h"
#include "game/ui/UIManager.h"
#include "game/ui/args/LevelUpWindowArgs.h"
#include "game/windows/LevelUpWindowReward.h"

#include <string>

namespace Cindervault::UI
{

void LevelUpWindow::SetView(Engine::Text& newLevelText, Engine::GameObject& rewardsContainer,
                            Engine::Button& closeBtn, RewardFactory rewardFactory)
{
    _newLevelText = &newLevelText;
    _rewardsContainer = &rewardsContainer;
    _closeBtn = &closeBtn;
    _rewardFactory = std::move(rewardFactory);
    closeBtn.OnClick.AddListener(
        [this]
        {
            if (_uiManager)
                Engine::Forget(_uiManager->HideActiveWindow());
        });
}

void LevelUpWindow::Inject(Engine::Container& container)
{
    _container = &container;
    _playerProfileConfig = container.TryResolve<Storages::PlayerProfileConfigStorage>();
    _dropConfigStorage = container.TryResolve<Storages::DropConfigStorage>();
    _uiManager = container.TryResolve<UIManager>();
}

Engine::Task<void> LevelUpWindow::Show(UIWindowArgsPtr args)
{
    const auto* levelUp = dynamic_cast<const LevelUpWindowArgs*>(args.get());
    if (!levelUp)
    {
        Engine::Log::Error(WrongArgsMessage);
        co_return;
    }
    const auto* levelConfig =
        _playerProfileConfig ? _playerProfileConfig->GetLevelConfig(levelUp->NewLevel) : nullptr;
    if (!levelConfig)
    {
        // Without the level's row there is nothing true to announce; the window stays hidden.
        Engine::Log::Error("[LevelUpWindow] No level row for level {0}", levelUp->NewLevel);
        co_return;
    }
    if (_newLevelText)
        _newLevelText->SetText(std::to_string(levelUp->NewLevel));

    for (auto& reward : _rewardsPool)
        if (reward)
            reward->Object().SetActive(false);
    if (_dropConfigStorage && _rewardFactory && _rewardsContainer)
    {
        size_t index = 0;
        for (const auto& row : _dropConfigStorage->GetDropById(levelConfig->reward_drop_id))
        {
            if (!row.drop_details)
                continue;
            LevelUpWindowReward& reward = TakeReward(index++);
            reward.Configure(*row.drop_details);
            reward.ClaimReward();
        }
    }
    co_await UIWindow::Show(std::move(args));
}

LevelUpWindowReward& LevelUpWindow::TakeReward(size_t index)
{
    while (_rewardsPool.size() <= index)
    {
        LevelUpWindowReward& created = _rewardFactory(*_rewardsContainer);
        if (_container)
            Installers::SceneInjector::InjectTree(*_container, created.Object());
        _rewardsPool.emplace_back(&created);
    }
    LevelUpWindowReward& reward = *_rewardsPool[index];
    reward.Object().SetActive(true);
    return reward;
}

std::vector<LevelUpWindowReward*> LevelUpWindow::ActiveRewards() const
{
    std::vector<LevelUpWindowReward*> rewards;
    for (const auto& reward : _rewardsPool)
        if (reward && reward->Object().ActiveSelf())
            rewards.push_back(reward.Get());
    return rewards;
}

} // namespace Cindervault::UI
