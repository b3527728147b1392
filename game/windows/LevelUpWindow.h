#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIWindow.h"

#include <functional>
#include <vector>

namespace Cindervault::Storages
{
class PlayerProfileConfigStorage;
class DropConfigStorage;
} // namespace Cindervault::Storages

namespace Cindervault::UI
{

class LevelUpWindowReward;
class UIManager;

// Announces the hero's new level; its rewards are granted as it opens, so closing it changes nothing.
class LevelUpWindow : public UIWindow
{
public:
    static constexpr const char* WrongArgsMessage = "Wrong LevelUpWindowArgs!";
    using RewardFactory = std::function<LevelUpWindowReward&(Engine::GameObject& content)>;

    void SetView(Engine::Text& newLevelText, Engine::GameObject& rewardsContainer, Engine::Button& closeBtn,
                 RewardFactory rewardFactory);

    void Inject(Engine::Container& container) override;
    Engine::Task<void> Show(UIWindowArgsPtr args) override;

    Engine::Text* NewLevelText() const { return _newLevelText.Get(); }
    Engine::Button* CloseButton() const { return _closeBtn.Get(); }
    std::vector<LevelUpWindowReward*> ActiveRewards() const;

private:
    LevelUpWindowReward& TakeReward(size_t index);

    Engine::Ref<Engine::Text> _newLevelText;
    Engine::Ref<Engine::GameObject> _rewardsContainer;
    Engine::Ref<Engine::Button> _closeBtn;
    RewardFactory _rewardFactory;
    std::vector<Engine::Ref<LevelUpWindowReward>> _rewardsPool;

    Storages::PlayerProfileConfigStorage* _playerProfileConfig = nullptr;
    Storages::DropConfigStorage* _dropConfigStorage = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::Container* _container = nullptr;
};

} // namespace Cindervault::UI
